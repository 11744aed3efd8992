#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace qv {

// Fades a copy of a car out while it is absent, and in again when it is back. Fading, its surfaces are blended; gone,
// it is not drawn at all, nor are its name tag, lights, flares and smoke.
class CopyFade : public Component {
 public:
  float fadeTime = 0.5f;  // s, either way

  void SetPresent(bool present) { isPresent = present; }

  float Opacity() const { return opacity; }

 protected:
  void OnUpdate() override;

 private:
  // A surface as it was before the fade.
  struct Surface {
    Ref<MeshRenderer> renderer;
    int slot;
    Blend blend;
    float alpha;
    bool writesDepth;
    bool enabled;
  };

  void Remember();
  void Restore();
  void Apply();

  // Something that is on or off, as it was before the fade.
  struct Switch {
    Ref<Component> part;
    bool enabled;
  };

  void RememberSwitches(auto parts);

  std::vector<Surface> surfaces;  // empty while it is wholly present
  std::vector<Switch> switches;
  Ref<Object> nameTag;
  bool nameTagWasShown = false;
  bool isPresent = true;
  float opacity = 1;
};

}  // namespace qv
