/*
 * Adjusts surfaces at run time: it scrolls a texture, chooses a road's texture, builds a collider
 * from a mesh, lets a fading shore write depth and gives a camera a depth texture. The components
 * share no state and work on start or on enabling; the scroller alone also runs each frame.
 */
#include "gameplay/decorations/surfaces.h"

#include "app/common_variables.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "packages/rooms/room_client.h"

namespace qv {

void AnimatedUVs::OnStart() { rend = Owner().Get<MeshRenderer>(); }

void AnimatedUVs::OnUpdate() {
  // Keeping only the fraction stops the offset from growing until float precision makes the motion
  // jerky. An offset of 0.9 moved by 0.2 becomes 0.1, which looks the same as 1.1 on a repeating
  // texture.
  offset = glm::fract(offset + Vec2(speedx, speedY) * Clock::Delta());
  rend->OwnMaterial().textureOffset = offset;
}

void RoadMaterialController::OnStart() {
  // A room's traffic all goes one way, whatever was last chosen for a run.
  const bool oneWay = Rooms().InRoom() || Prefs::GetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX) == 1;
  mRenderer->slots.at(0).material->texture = oneWay ? oneWayTexture : twoWayTexture;
}

void skinnedCollider::OnStart() {
  const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
  // The mesh comes from the renderer, so the collider must be built before the renderer is
  // removed.
  Owner().Add<MeshCollider>(renderer->slots.at(0).mesh);
  if (invisibleCollider) renderer->Remove();
}

namespace Velmorax::MobileWater {

namespace {

constexpr int kBeforeOtherBlendedThings = -540;

bool IsStandard(const Material& material) { return material.shading != Shading::Unlit; }

// With a cutoff it counts as solid.
void SetFade(Material& material, std::optional<float> alphaCutoff) {
  material.blend = Blend::Alpha;
  material.alphaCutoff = alphaCutoff.value_or(0);
  // Depends on whether a cutoff was given, not on its size: a cutoff of 0 still writes depth,
  // while an empty one restores ordinary fading.
  material.writesDepth = alphaCutoff.has_value();
  material.order = alphaCutoff ? kBeforeOtherBlendedThings : 0;
}

}  // namespace

void VLXStandardFadeDepthFix::ApplyStandardFadeWithDepth() {
  Material* material = ShoreMaterial();
  if (!material) return;
  if (IsStandard(*material)) {
    SetFade(*material, alphaDepthCutoff);
  } else {
    Log::Warning("[VLXStandardFadeDepthFix] {} needs a lit material, and was left unchanged", Owner().Path());
  }
}

void VLXStandardFadeDepthFix::RestoreNormalStandardFade() {
  if (Material* material = ShoreMaterial(); material && IsStandard(*material)) SetFade(*material, {});
}

void VLXStandardFadeDepthFix::OnEnable() {
  if (!targetRenderer) targetRenderer = Owner().Get<MeshRenderer>();
  ApplyStandardFadeWithDepth();
}

Material* VLXStandardFadeDepthFix::ShoreMaterial() const {
  // A negative slot becomes a huge number in the cast and fails the same test as a slot past the
  // end.
  if (!targetRenderer || size_t(shoreMaterialSlot) >= targetRenderer->slots.size()) return nullptr;
  return targetRenderer->slots[shoreMaterialSlot].material.get();
}

void VLXWaterDepthEnabler::EnableDepthTexture() {
  if (!targetCamera) targetCamera = Owner().Get<Camera>();
  // A depth texture that is already there is kept, so enabling again allocates nothing. A 1920 by
  // 1080 screen gets one of 960 by 540.
  if (targetCamera && !targetCamera->depthTexture) targetCamera->depthTexture = Texture::Target(App().screenSize / 2);
}

}  // namespace Velmorax::MobileWater

}  // namespace qv
