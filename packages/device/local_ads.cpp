/*
 * Fills ad units with cards that the game draws itself. Unless another service was installed,
 * Ads() returns a LocalAds, whose ads become ready as soon as they are loaded. Show opens a card
 * through the builder in DeviceViews, and the card reports the reward and its closing through the
 * events of the ad that opened it. Each Show uses up one Load.
 */
#include "packages/device/local_ads.h"

#include "engine/core/log.h"
#include "packages/device/installed.h"
#include "packages/device/views.h"

namespace qv {
namespace {

bool ShowCard(Ad::Kind kind, Ad* ad) {
  const auto& build = Service<DeviceViews>().houseAd;
  if (!build) return false;
  Ref<Object> card;
  OpenDeviceView(card, {"House Ad", [&](Object& root) { build(root, root.Add<HouseAdCard>(kind, ad)); }});
  return true;
}

class HouseAd : public Ad {
 public:
  explicit HouseAd(Kind kind) : kind(kind) {}

  // Raises onLoaded before it returns, so listeners must be attached before the call.
  void Load() override {
    ready = true;
    onLoaded.Raise();
  }

  bool IsReady() const override { return ready; }

  void Show() override {
    // The load is spent even if no card can be opened; another Show then fails as not loaded.
    if (!std::exchange(ready, false)) return onDisplayFailed.Raise("the ad is not loaded");
    if (!ShowCard(kind, this)) onDisplayFailed.Raise("the game has no view for house ads");
  }

 private:
  Kind kind;
  bool ready = false;
};

}  // namespace

AdsService& Ads() { return InstalledOr<AdsService, LocalAds>(); }

void HouseAdCard::Close() {
  // Once the owner is doomed, further calls do nothing, so onClosed is raised once for a card.
  if (!CanClose() || Owner().IsDoomed()) return;
  Owner().Destroy();
  // Ends the count, so that a rewarded card left early does not pay.
  StopRoutines();
  if (ad) ad->onClosed.Raise();
}

// A rewarded card counts five real seconds and then pays while still open, so onRewarded comes
// before onClosed. The counter moves before onCounted, so listeners read the new SecondsLeft().
Routine HouseAdCard::CountDown() {
  while (SecondsLeft() > 0) {
    co_await RealSeconds(1);
    ++secondsWatched;
    onCounted.Raise();
  }
  if (ad && kind == Ad::Kind::Rewarded) ad->onRewarded.Raise();
}

void LocalAds::SetChildDirected(bool childDirected) { setup["child_directed"] = childDirected ? "true" : "false"; }

void LocalAds::SetMetaData(const std::string& key, const std::string& value) { setup[key] = value; }

void LocalAds::Initialize(const std::string& appKey) {
  if (appKey.empty()) return onInitFailed.Raise("the app key is empty");
  onInitSuccess.Raise();
}

std::unique_ptr<Ad> LocalAds::CreateAd(Ad::Kind kind, const std::string& unitId) {
  // There is one entry for each kind, so a later unit of the same kind replaces the earlier id.
  setup[kind == Ad::Kind::Rewarded ? "rewarded_unit" : "interstitial_unit"] = unitId;
  return std::make_unique<HouseAd>(kind);
}

void LocalAds::ValidateIntegration() {
  if (!Service<DeviceViews>().houseAd) Log::Warning("[Ads] DeviceViews::houseAd is not set: no ad can be shown.");
}

void LocalAds::LaunchTestSuite() {
  if (const auto& build = Service<DeviceViews>().adsTestSuite) {
    OpenDeviceView(testSuite, {"Ads Test Suite", [&](Object& root) { build(root, *this); }});
  }
}

void LocalAds::Preview(Ad::Kind kind) { ShowCard(kind, nullptr); }

}  // namespace qv
