/*
 * Presents a world-space canvas as a drawable: it reports bounds for culling and has UiRenderer
 * draw the canvas at a resolution that suits its distance from the eye.
 */
#include "engine/ui/drawing/world_sign.h"

#include "engine/core/service.h"
#include "engine/ui/drawing/ui_renderer.h"

namespace qv {

WorldSign::WorldSign(Canvas& canvas) : canvas(canvas) { SetInWorld(true); }

Bounds WorldSign::BoundsIn(const View& view) const {
  const Object& object = canvas.Owner();
  // Nested canvases get empty bounds, since their outermost canvas draws them.
  if (canvas.space != Canvas::Space::World || !view.Shows(object) || &canvas.RootCanvas() != &canvas) return {};
  const auto* rect = object.Get<UiRect>();
  if (!rect) return {};
  const Rect own = rect->ScreenRect();
  return Bounds{Vec3(own.min, 0), Vec3(own.max, 0)}.Transformed(object.WorldMatrix(view.eye));
}

void WorldSign::Draw(const View& view) {
  const Object& object = canvas.Owner();
  // Clamped to the near plane so that the division below never meets a distance of zero.
  const float distance = std::max(glm::length(view.Relative(object.PrecisePosition())), view.lens.nearClip);
  // For a view 1080 pixels high, a field of view of 60 degrees and a distance of 10 m, this is
  // 1080 / (20 * 0.577), about 94.
  const float pixelsPerMetre = float(view.size.y) / (2 * distance * std::tan(Radians(view.lens.fieldOfView) / 2));
  const float pixelsPerUnit = pixelsPerMetre * std::abs(object.WorldScale().y);
  if (pixelsPerUnit > 0)
    Service<UiRenderer>().DrawInWorld(*object.Get<UiRect>(), view.ClipMatrix(object), pixelsPerUnit);
}

}  // namespace qv
