#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace qv {

// Whether a change made by code raises the control's event.
enum class Announce { No, Yes };

// What buttons, toggles, sliders and fields have in common.
class Control : public Component, public PointerListener {
 public:
  bool interactable = true;
  float disabledAlpha = 0.4f;   // all below it is drawn this faint while it is not interactable
  Ref<Graphic> pressedGraphic;  // tinted while a finger is on it
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};

  // Enabled and interactable, and so is every group above it.
  bool IsUsable() const;
  bool IsPressed() const;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerClick(const Pointer& pointer) override;

 protected:
  virtual void OnTap(const Pointer& pointer) = 0;  // a click while it is usable

 private:
  void ShowPress();

  std::vector<int> fingers;
};

}  // namespace qv
