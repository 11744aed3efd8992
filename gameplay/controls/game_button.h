#pragma once

#include "engine/core/color.h"
#include "gameplay/controls/driving_control.h"

namespace qv {

// A pedal or an arrow: pressed for as long as a finger is on it, even one that slid there.
class GameButton : public DrivingControl {
 public:
  bool dontUpdate = false;  // it ignores fingers and stays as it is
  Color pointerEnter = kWhite;
  Color pointerExit = kWhite;

  bool isPressing = false;  // changes only in a physics step
  bool isSelectedForCustomization = false;

  // Colours the graphic beside it.
  void Tint(Color color);

  void OnPointerEnter(const Pointer&) override { SetEntered(true); }

  void OnPointerExit(const Pointer&) override { SetEntered(false); }

 protected:
  void OnStep() override;
  void OnDisable() override;

 private:
  bool IsFrozen() const { return dontUpdate || IsBeingEdited(); }

  void SetEntered(bool entered);

  bool isPointerEntered = false;
};

}  // namespace qv
