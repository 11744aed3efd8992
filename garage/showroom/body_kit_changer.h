#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace qv {

// Shows one of a car's body kits at a time. The choice is not stored.
class BodyKitChanger : public Component {
 public:
  int activeBodyKitIndex = 0;
  std::vector<Ref<Object>> bodyKits;

  void NextKit() { InstantiateBodyKit(activeBodyKitIndex + 1); }

  void PrevKit() { InstantiateBodyKit(activeBodyKitIndex - 1); }

  // The index wraps round at both ends.
  void InstantiateBodyKit(int index) {
    const int count = int(bodyKits.size());
    if (count == 0) return;
    activeBodyKitIndex = (index % count + count) % count;
    for (int i = 0; i < count; ++i) bodyKits[i]->SetActive(i == activeBodyKitIndex);
  }
};

}  // namespace qv
