/*
 * Leads the player to two screens of the ads service: the privacy form, from a button, and the
 * test suite, from a button, a key or a series of taps. Every way into the test suite ends in
 * AdsTestSuiteLauncher::Open, so the checks for a development build and for initialised ads stand
 * there once. The launcher reads the input in each update and keeps the state of the taps between
 * calls.
 */
#include "services/ads/ad_tools.h"

#include "app/persistent.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/ui/button.h"
#include "packages/device/consent.h"
#include "services/ads/ad_manager.h"

namespace qv {
namespace {

constexpr int RequiredTaps = 5;
constexpr float TapWindowSeconds = 2;
constexpr float CornerFraction = 0.15f;
constexpr Key ShortcutKey = Key::F9;

void BindClick(Component& component, void (*handler)()) {
  Ref(component.Owner().Get<Button>())->onClick.Subscribe(component, handler);
}

}  // namespace

bool AdPrivacyOptionsButton::IsPrivacyOptionsRequired() { return Consent().IsPrivacyOptionsRequired(); }

void AdPrivacyOptionsButton::ShowPrivacyOptionsForm() {
  // Asked again at the click, because the button's visibility was settled earlier, by the last
  // Refresh.
  if (!IsPrivacyOptionsRequired()) return;
  Consent().ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
    if (error) Log::Warning("[AdPrivacyOptions] privacy options form error: {}", *error);
  });
}

void AdPrivacyOptionsButton::Refresh() {
  (targetToToggle ? *targetToToggle : Owner()).SetActive(IsPrivacyOptionsRequired());
}

void AdPrivacyOptionsButton::OnCreate() { BindClick(*this, ShowPrivacyOptionsForm); }

void AdsTestSuiteButton::OnCreate() {
  if (!App().development) return Owner().SetActive(false);
  BindClick(*this, AdsTestSuiteLauncher::Open);
}

void AdsTestSuiteLauncher::Open() {
  if (!App().development) return;
  if (!AdManager::IsInitialized()) {
    return Log::Warning("[AdsTestSuite] Pass the age gate and the consent flow into the home scene first.");
  }
  Log::Info("[AdsTestSuite] Launching the test suite.");
  Ads().LaunchTestSuite();
}

void AdsTestSuiteLauncher::OnCreate() { Persistent::Claim(*this); }

void AdsTestSuiteLauncher::OnUpdate() {
  if (Input::Pressed(ShortcutKey)) Open();
  if (const auto touches = Input::Touches(); !touches.empty() && touches[0].began) CountPress(touches[0].position);
  // Checked in every update, so the label also goes away when the time runs out without another
  // tap.
  tapCountLabel->Owner().SetActive(IsSeriesRunning());
}

// Screen y grows upwards here: at 1920x1080 a tap counts with x up to about 288 and y from about
// 918. A tap elsewhere ends the series.
void AdsTestSuiteLauncher::CountPress(Vec2 position) {
  const Vec2 share = position / Vec2(App().screenSize);
  if (share.x > CornerFraction || share.y < 1 - CornerFraction) {
    tapCount = 0;
  } else if (!IsSeriesRunning()) {
    // The window runs from this first tap, not from tap to tap. A tap that comes too late starts a
    // new series at 1.
    tapCount = 1;
    firstTapTime = Clock::RealNow();
  } else if (++tapCount == RequiredTaps) {
    tapCount = 0;
    Open();
  }
  tapCountLabel->text = fmt::format("Ads Test Suite {}/{}", tapCount, RequiredTaps);
}

bool AdsTestSuiteLauncher::IsSeriesRunning() const {
  return tapCount > 0 && Clock::RealNow() - firstTapTime <= TapWindowSeconds;
}

}  // namespace qv
