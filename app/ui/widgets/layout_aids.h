#pragma once

#include "engine/ui/canvas.h"

namespace qv {

// Lays its rectangle out again shortly after being shown or asked.
class LayoutGroupForceUpdater : public Component {
 public:
  void ForceUpdateLayout() { StartRoutine(RebuildSoon()); }

  void ForceRebuildLayoutImmediate() { Owner().GetOrAdd<UiRect>().RebuildLayout(); }

 protected:
  void OnEnable() override { ForceUpdateLayout(); }

 private:
  Routine RebuildSoon();
};

// Gives one rectangle the size delta of another.
class RectSizeCopier : public Component {
 public:
  Ref<UiRect> fromRect;
  Ref<UiRect> toRect;
  Vec2 size;  // as last copied

  void UpdateView(bool waitForEndOfFrame);

 protected:
  NEEDS_WIRING(fromRect, toRect)

  void OnEnable() override { UpdateView(true); }

 private:
  Routine CopyAtEndOfFrame();
};

// Beside a canvas scaler: has it scale one way on a phone and another on a tablet.
class CanvasScaleChanger : public Component {
 public:
  CanvasScaler::ScreenMatchMode screenMatchModeOnMobile = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  CanvasScaler::ScreenMatchMode screenMatchModeOnTablet = CanvasScaler::ScreenMatchMode::Expand;

 protected:
  void OnStart() override;
};

// Destroys its object on phones and tablets.
class DisableOnMobile : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace qv
