#include "engine/ui/ui_system.h"

#include "engine/host/application.h"
#include "engine/render/renderer.h"
#include "engine/render/roster.h"
#include "engine/scene/frame.h"
#include "engine/ui/drawing/ui_renderer.h"

namespace qv {

UiSystem::UiSystem() {
  Frame().pointers.Subscribe(*this, [this] { pointers.RouteFrame(); });
  // The keys that a loss of focus lifts are only seen once it is back, and would then pass for the player's doing.
  App().onFocusChanged.Subscribe(*this, [this](bool focused) {
    if (!focused) pointers.CancelShortcuts();
  });
  Renderer::OnOverlay().Subscribe(*this, [](IVec2) { Service<UiRenderer>().DrawScreen(); });
}

std::span<UiRect* const> UiSystem::ScreenRoots() {
  const auto orderOf = [](const UiRect* root) { return root->Owner().Get<Canvas>()->order; };
  roots.clear();
  for (Canvas* canvas : Roster<Canvas>::Members()) {
    if (canvas->space != Canvas::Space::Screen || &canvas->RootCanvas() != canvas) continue;
    UiRect* rect = canvas->Owner().Get<UiRect>();
    if (rect) roots.insert(std::ranges::upper_bound(roots, canvas->order, {}, orderOf), rect);
  }
  return roots;
}

}  // namespace qv
