#include "engine/render/passes/draw_list.h"

#include "engine/render/roster.h"

namespace qv {
namespace {

// A far model's bounds differ a little from the near one's. Showing it this much sooner leaves no gap between them.
constexpr float kHandoverMetres = 0.5f;

float DistanceTo(const Bounds& bounds) { return glm::length(bounds.ClosestPoint({})); }

// Cars hide the most for their size and the ground hides nothing, so this order shades the fewest pixels twice.
int OpaqueOrder(const Material& material) {
  if (material.decal) return 3 + material.order;
  return material.shading == Shading::Glossy ? 0 : material.shading == Shading::Ground ? 2 : 1;
}

}  // namespace

void DrawList::Clear() {
  items.clear();
  turns.clear();
}

void DrawList::AddMesh(const View& view, DrawItem item) {
  if (!item.mesh || !item.material) return;
  const Material& material = *item.material;
  if (material.shading == Shading::Backdrop) return Add(item, Stage::Backdrop, material.order);
  item.bounds = item.mesh->LocalBounds().Transformed(item.placement);
  if (!view.MaySee(item.bounds)) return;
  if (material.blend == Blend::Opaque) {
    Add(item, Stage::Opaque, OpaqueOrder(material));
  } else {
    // What lies on a surface goes under all that floats above it.
    Add(item, Stage::Blended, material.order + (material.decal ? INT16_MIN : 0));
  }
}

void DrawList::AddWorld(const View& view, const Quality& quality) {
  for (const MeshRenderer* renderer : Roster<MeshRenderer>::Members()) AddRenderer(view, quality, *renderer);
  for (Drawable* drawable : Roster<Drawable>::Members()) {
    const Bounds bounds = drawable->BoundsIn(view);
    if (view.MaySee(bounds)) Add({.drawable = drawable, .bounds = bounds}, Stage::Blended, drawable->DrawOrder());
  }
}

void DrawList::Sort() { std::sort(turns.begin(), turns.end()); }

void DrawList::AddRenderer(const View& view, const Quality& quality, const MeshRenderer& renderer) {
  const Object& object = renderer.Owner();
  if (renderer.minQuality > quality.level || !view.Shows(object)) return;
  const Mat4 placement = object.WorldMatrix(view.eye);
  if (renderer.facing != Vec3(0) && glm::dot(Mat3(placement) * renderer.facing, Vec3(placement[3])) >= 0) return;
  if (renderer.visibleFrom > 0 || std::isfinite(renderer.visibleTo)) {
    const float distance = DistanceTo(renderer.LocalBounds().Transformed(placement));
    if (distance + kHandoverMetres < renderer.visibleFrom * quality.detailReach) return;
    if (distance >= renderer.visibleTo * quality.detailReach) return;
  }
  for (const MeshRenderer::Slot& slot : renderer.slots) {
    AddMesh(view, {slot.mesh.get(), slot.material.get(), &renderer.lamps, placement, MaskOf(object.Layer())});
  }
}

void DrawList::Add(const DrawItem& item, Stage stage, int order) {
  const float distance = glm::length(item.bounds.Centre());
  turns.push_back({stage, order, stage == Stage::Blended ? -distance : distance, items.size()});
  items.push_back(item);
}

}  // namespace qv
