#pragma once

#include "engine/ui/label.h"

namespace qv {

// On a button: reopens the consent form, and is there only where the consent service requires that.
class AdPrivacyOptionsButton : public Component {
 public:
  Ref<Object> targetToToggle;  // its own object when not set

  static bool IsPrivacyOptionsRequired();
  static void ShowPrivacyOptionsForm();

  void Refresh();

 protected:
  void OnCreate() override;

  void OnStart() override { Refresh(); }
};

// On a button: opens the ads service's test suite, and is there only in development builds.
class AdsTestSuiteButton : public Component {
 protected:
  void OnCreate() override;
};

// Opens the test suite from any scene: with F9, or five quick taps in the top left corner.
class AdsTestSuiteLauncher : public Component {
 public:
  static inline Ref<AdsTestSuiteLauncher> instance;

  Ref<Label> tapCountLabel;

  // Does nothing in a release build.
  static void Open();

 protected:
  NEEDS_WIRING(tapCountLabel)
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void CountPress(Vec2 position);
  bool IsSeriesRunning() const;

  int tapCount = 0;
  double firstTapTime = 0;  // on the real-time clock
};

}  // namespace qv
