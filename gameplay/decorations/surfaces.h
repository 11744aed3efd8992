#pragma once

#include "engine/render/mesh_renderer.h"

namespace qv {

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

// Draws the fading shore of a body of water before all other blended things, and leaves out its clear pixels.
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

}  // namespace Velmorax::MobileWater

}  // namespace qv
