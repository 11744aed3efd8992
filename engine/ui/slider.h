#pragma once

#include "engine/ui/control.h"

namespace qv {

// Runs left to right along the parent of its handle.
class Slider : public Control, public DragListener {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<UiRect> fill;    // its right anchor follows the value
  Ref<UiRect> handle;  // and so do both of these
  Event<float> onValueChanged;

  float Value() const;
  void SetValue(float value, Announce announce = Announce::Yes);

  void OnPointerDown(const Pointer& pointer) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDrag(const Pointer& pointer) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnTap(const Pointer& pointer) override;

 private:
  float Allowed(float wanted) const;
  void MoveTo(const Pointer& pointer);
  void Show();

  float current = 0;
};

}  // namespace qv
