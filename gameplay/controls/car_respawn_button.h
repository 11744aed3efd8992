#pragma once

#include "gameplay/controls/driving_control.h"

namespace qv {

class Button;
class Label;

// Rests a button for a while after each click, and counts the seconds down on it.
class CarRespawnButton : public DrivingControl {
 public:
  Ref<Button> button;
  Ref<Label> countDownText;
  Ref<Object> countDownView;
  float coolDownTime = 10;

  void OnButtonClicked();

 protected:
  NEEDS_WIRING(button, countDownText, countDownView)
  void OnEnable() override;
  void OnStep() override;

 private:
  void ShowResting(bool resting);

  float timeLeftToEnable = 0;
};

}  // namespace qv
