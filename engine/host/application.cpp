/*
 * Turns a change of focus into released input, a focus event and, where it applies, a change of
 * pause.
 */
#include "engine/host/application.h"

#include "engine/input/input.h"

namespace qv {

void Application::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  if (!focused) Input::ReleaseAll();
  onFocusChanged.Raise(focused);
  const bool pause = !focused && !runsUnfocused;
  if (std::exchange(paused, pause) != pause) onPauseChanged.Raise(paused);
}

}  // namespace qv
