/*
 * Mirrors the exhibits anew on each late update, after ordinary updates have moved them. Images
 * form a pool matched by order, not by identity: Reflect takes the next one or adds it, and what
 * is left over is destroyed.
 */
#include "content/scenes/garage/floor_reflection.h"

namespace qv {
namespace {

// Shadows and glows lie on the floor already.
bool CastsImage(const MeshRenderer& renderer) {
  // The first slot decides for the whole renderer; without a material there, it gets no image.
  if (!renderer.Enabled() || renderer.slots.empty() || !renderer.slots[0].material) return false;
  const Material& material = *renderer.slots[0].material;
  return material.blend == Blend::Opaque || material.shading == Shading::Glossy;
}

}  // namespace

void FloorReflection::OnLateUpdate() {
  imagesInUse = 0;
  const auto reflect = [this](const MeshRenderer& renderer) {
    if (CastsImage(renderer)) Reflect(renderer);
  };
  for (Object* exhibit : exhibits) {
    if (!exhibit->ActiveInHierarchy()) continue;
    exhibit->Walk([&](Object& part) { part.ForEach<MeshRenderer>(reflect); }, Search::Active);
  }
  for (; images.size() > imagesInUse; images.pop_back()) {
    images.back()->SetEnabled(false);
    images.back()->Owner().Destroy();
  }
}

void FloorReflection::Reflect(const MeshRenderer& original) {
  if (imagesInUse == images.size()) images.push_back(&Owner().AddChild("Image").Add<MeshRenderer>());
  MeshRenderer& image = *images[imagesInUse++];
  // An image may have stood for another renderer in the last frame, so everything it shows is set
  // again.
  image.slots = original.slots;
  image.lamps = original.lamps;
  image.visibleFrom = original.visibleFrom;
  image.visibleTo = original.visibleTo;
  image.minQuality = std::max(original.minQuality, 1);
  // World values become local ones under a parent scaled by -1 in y, so a part at height 1.2
  // appears at -1.2.
  image.Owner().SetLocalPosition(original.Owner().Position());
  image.Owner().SetLocalRotation(original.Owner().Rotation());
  image.Owner().SetLocalScale(original.Owner().WorldScale());
}

}  // namespace qv
