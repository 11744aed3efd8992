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

void CarRespawnButton::OnStep() {
  if (timeLeftToEnable <= 0) {
    ShowResting(false);
    return;
  }
  timeLeftToEnable -= Clock::kStep;
  countDownText->text = std::to_string(int(std::ceil(timeLeftToEnable)));
}

void CarRespawnButton::ShowResting(bool resting) {
  button->interactable = !resting;
  countDownView->SetActive(resting);
}

}  // namespace qv
