#pragma once

#include <map>

#include "engine/scene/object.h"
#include "packages/device/ads.h"

namespace qv {

// A house ad on screen, counting down in real time. An interstitial holds the player until the count ends. A rewarded
// one may be left at any moment, and pays only if it was watched to the end.
class HouseAdCard : public Component {
 public:
  const Ad::Kind kind;
  Event<> onCounted;  // each time SecondsLeft() changes

  HouseAdCard(Ad::Kind kind, Ref<Ad> ad) : kind(kind), ad(std::move(ad)) {}

  int Seconds() const { return kind == Ad::Kind::Rewarded ? 5 : 3; }

  int SecondsLeft() const { return Seconds() - secondsWatched; }

  bool CanClose() const { return kind == Ad::Kind::Rewarded || SecondsLeft() == 0; }

  void Close();

 protected:
  void OnStart() override { StartRoutine(CountDown()); }

 private:
  Routine CountDown();

  Ref<Ad> ad;  // none in the test suite
  int secondsWatched = 0;
};

// Fills every ad unit with the game's own card.
class LocalAds : public AdsService {
 public:
  void SetChildDirected(bool childDirected) override;
  void SetMetaData(const std::string& key, const std::string& value) override;
  void Initialize(const std::string& appKey) override;
  std::unique_ptr<Ad> CreateAd(Ad::Kind kind, const std::string& unitId) override;
  void ValidateIntegration() override;
  void LaunchTestSuite() override;

  // All that the game has told it, for the test suite.
  const std::map<std::string, std::string>& Setup() const { return setup; }

  // A card that reports to nobody.
  static void Preview(Ad::Kind kind);

 private:
  std::map<std::string, std::string> setup;
  Ref<Object> testSuite;
};

}  // namespace qv
