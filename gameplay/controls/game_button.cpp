/*
 * Pointer events set a flag and the tint at once, and OnStep copies the flag to isPressing.
 */
#include "gameplay/controls/game_button.h"

#include "engine/ui/graphic.h"

namespace qv {

void GameButton::Tint(Color color) { Owner().Get<Graphic>()->color = color; }

void GameButton::OnStep() {
  if (!IsFrozen()) isPressing = isPointerEntered;
}

void GameButton::OnDisable() {
  // Otherwise a button hidden under a finger could come back pressed.
  SetEntered(false);
  if (!IsFrozen()) isPressing = false;
}

void GameButton::SetEntered(bool entered) {
  if (IsFrozen()) return;
  isPointerEntered = entered;
  Tint(entered ? pointerEnter : pointerExit);
}

}  // namespace qv
