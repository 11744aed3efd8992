#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace qv {

// The glare around a lamp, hidden by whatever stands in front of it. All of them together are one draw.
class LensFlare : public Component {
 public:
  Color color = kWhite;
  float brightness = 1;      // 0 is none; beyond 1 it grows instead
  float radius = 0.45f;      // metres, close by; far away it shrinks less than things do
  bool directional = false;  // seen only from where its object faces

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qv
