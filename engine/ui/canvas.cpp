/*
 * Ties a canvas to the roster and its sign while it is enabled, and works out the scale from units
 * to pixels, which the outermost canvas decides for all those inside it.
 */
#include "engine/ui/canvas.h"

#include "engine/host/application.h"
#include "engine/render/roster.h"
#include "engine/ui/drawing/world_sign.h"
#include "engine/ui/ui_system.h"

namespace qv {
namespace {

template <class SomeCanvas>
SomeCanvas& Outermost(SomeCanvas& canvas) {
  SomeCanvas* outermost = &canvas;
  // Climbs to the top of the tree without stopping at the first canvas, so the last one found is
  // the outermost.
  for (const Object* above = canvas.Owner().Parent(); above; above = above->Parent()) {
    if (auto* found = above->Get<Canvas>()) outermost = found;
  }
  return *outermost;
}

}  // namespace

Canvas::Canvas() = default;

// Defined here, where WorldSign is a complete type, as the unique_ptr needs to delete it.
Canvas::~Canvas() = default;

Canvas& Canvas::RootCanvas() { return Outermost(*this); }

float Canvas::PixelsPerUnit() const {
  const auto* scaler = Outermost(*this).Owner().Get<CanvasScaler>();
  return IsOn(scaler) ? scaler->PixelsPerUnit(App().screenSize) : 1;
}

void Canvas::OnEnable() {
  Service<UiSystem>();
  Roster<Canvas>::Join(*this);
  sign = std::make_unique<WorldSign>(*this);
}

void Canvas::OnDisable() {
  sign.reset();
  Roster<Canvas>::Leave(*this);
}

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
  // A screen of 960 by 1080 against 1920 by 1080 gives ratios of 0.5 and 1: Expand takes 0.5,
  // Shrink 1, and a match of 0.5 their geometric mean, 0.71. The floor of one pixel keeps a screen
  // of no size from giving a scale of zero.
  const Vec2 ratio = glm::max(screenSize, 1.f) / referenceSize;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace qv
