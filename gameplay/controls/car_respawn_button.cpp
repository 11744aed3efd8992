#include "gameplay/controls/car_respawn_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace qv {

void CarRespawnButton::OnButtonClicked() {
  timeLeftToEnable = coolDownTime;
  ShowResting(true);
}

void CarRespawnButton::OnEnable() {
  WhileEnabled(button->onClick, [this] { OnButtonClicked(); });
}

// Every step, for the layout editor sets the button's state when it opens and closes.
void CarRespawnButton::OnStep() {
  const bool resting = timeLeftToEnable > 0;
  if (resting) {
    timeLeftToEnable -= Clock::kStep;
    countDownText->text = std::to_string(int(std::ceil(timeLeftToEnable)));
  }
  ShowResting(resting);
}

void CarRespawnButton::ShowResting(bool resting) {
  button->interactable = !resting && !IsBeingEdited();
  countDownView->SetActive(resting);
}

}  // namespace qv
