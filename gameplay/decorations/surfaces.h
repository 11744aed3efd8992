#pragma once

#include "engine/render/mesh_renderer.h"

namespace qv {

class Camera;

// Slides the texture of the renderer beside it, in repeats a second.
class AnimatedUVs : public Component {
 public:
  float speedY = 0.5f;
  float speedx = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<MeshRenderer> rend;
  Vec2 offset{0};
};

// Gives a road the markings of the chosen traffic mode.
class RoadMaterialController : public Component {
 public:
  std::shared_ptr<Texture> oneWayTexture;
  std::shared_ptr<Texture> twoWayTexture;
  Ref<MeshRenderer> mRenderer;

 protected:
  NEEDS_WIRING(oneWayTexture, twoWayTexture, mRenderer)
  void OnStart() override;
};

// Makes the mesh beside it solid.
class skinnedCollider : public Component {
 public:
  bool invisibleCollider = true;  // and then only the collider remains

 protected:
  void OnStart() override;
};

namespace Velmorax::MobileWater {

// Makes the fading shore of a body of water count as solid, all but its clear pixels, and draws it before all other
// blended things.
class VLXStandardFadeDepthFix : public Component {
 public:
  Ref<MeshRenderer> targetRenderer;  // the one beside it, unless set
  int shoreMaterialSlot = 1;
  float alphaDepthCutoff = 0.02f;

  void ApplyStandardFadeWithDepth();
  void RestoreNormalStandardFade();

 protected:
  void OnEnable() override;

 private:
  Material* ShoreMaterial() const;
};

// Has a camera keep a depth texture, which tells how deep the water is.
class VLXWaterDepthEnabler : public Component {
 public:
  Ref<Camera> targetCamera;  // the one beside it, unless set

  void EnableDepthTexture();

 protected:
  void OnEnable() override { EnableDepthTexture(); }
};

}  // namespace Velmorax::MobileWater

}  // namespace qv
