#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace qv {

class InputControlsItem;

// A button of the driving controls, which is silent while the layout is being edited.
class DrivingControl : public Component, public PointerListener {
 protected:
  void OnCreate() override;

  bool IsBeingEdited() const;

 private:
  Ref<InputControlsItem> inputControlsItem;
};

// Sounds the player's horn while it is held.
class CarHornButton : public DrivingControl {
 public:
  void OnPointerEnter(const Pointer&) override { isPressing = true; }

  void OnPointerDown(const Pointer&) override { isPressing = true; }

  void OnPointerExit(const Pointer&) override { isPressing = false; }

  void OnPointerUp(const Pointer&) override { isPressing = false; }

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool isPressing = false;
};

class GearShiftingButton : public DrivingControl {
 public:
  enum class Type { GearUP, GearDown };

  Type gearType = Type::GearDown;

  void OnPointerEnter(const Pointer& pointer) override;
};

class SpeedBoostButton : public DrivingControl {
 public:
  Event<> onPointerEnter;

  void OnPointerEnter(const Pointer& pointer) override;
};

}  // namespace qv
