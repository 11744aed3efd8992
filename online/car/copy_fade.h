#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace qv {

// Fades a copy of a car out while it is absent, and in again when it is back. Fading, its surfaces are blended; gone,
// it is not drawn at all, nor is its name tag.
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
    bool enabled;
  };

  void Remember();
  void Restore();
  void Apply();

  std::vector<Surface> surfaces;  // empty while it is wholly present
  Ref<Object> nameTag;
  bool nameTagWasShown = false;
  bool isPresent = true;
  float opacity = 1;
};

}  // namespace qv
