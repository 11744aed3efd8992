#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace qv {

// Looks along its object's forward axis.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // degrees, top to bottom
  float nearClip = 0.3f;
  float farClip = 1000;  // the fog closes before it, wherever it is
  LayerMask visibleLayers = kAllLayers;
  std::shared_ptr<Texture> target;  // drawn there, before the screen's picture, instead of on the screen
  bool mirrored = false;

  // If set, it is given how near all that is solid is: white at the eye, black at the far plane. A second pass.
  std::shared_ptr<Texture> depthTexture;

  // The one that draws the screen: of those enabled and without a target, the last enabled.
  static Camera* Main();

  // Window pixels from the bottom left, and in z the distance ahead (negative behind).
  Vec3 WorldToScreen(Vec3 point) const;

  // What it sees in a picture of this size.
  View ViewAt(IVec2 size) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qv
