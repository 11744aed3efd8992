#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace qv {

class InputControlsCustomizationManager;

// The place, size and opacity of one driving control, which the player may change and store.
class InputControlsItem : public Component, public PointerListener, public DragListener {
 public:
  static constexpr float kSmallestScale = 0.5f, kLargestScale = 1.5f;

  struct Properties {
    Vec2 defaultPosition{0};
    Vec2 defaultPositionWithShiftingGearsEnabled{0};
    float defaultScale = 1;
    float defaultAlpha = 1;
    Vec2 position{0};
    float scale = 1;
    float alpha = 1;
  };

  Properties properties;

  // Set by the layout editor.
  Ref<InputControlsCustomizationManager> inputControlsCustomizationManager;
  std::string prefsName;
  bool enableCustomizationMode = false;
  bool manualGearsEnabled = false;

  // Takes on the stored layout.
  void Setup();
  void SaveSettings() const;
  void ResetSettings();

  // A place or size that would overlap a forbidden area is refused.
  void SetPosition(Vec2 position);
  void SetScale(float scale);
  void SetAlpha(float alpha);

  void MarkSelected(bool selected);

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

 private:
  Vec2 DefaultPosition() const;
  void LoadSettings();
  void Apply();
  void ApplyUnlessOverlapping(const Properties& changed);
  bool CheckOverlap() const;
  Vec2 GetCanvasNormalizedPosition(Vec2 screenPoint) const;

  Vec2 inputOffset{0};  // from the control to the finger that holds it
};

}  // namespace qv
