#pragma once

#include <map>

#include "packages/device/ads.h"

namespace qv {

// An ads service that does what a test tells it, when it tells it. Install it before the first frame.
class ScriptedAds : public AdsService {
 public:
  enum class Fault { None, FailsToLoad, FailsToShow };

  // A rewarded one stays on screen until the test raises its events; an interstitial closes at once.
  class Unit : public Ad {
   public:
    int shows = 0;

    Unit(Kind kind, const Fault& fault) : kind(kind), fault(fault) {}

    void Load() override {
      ready = fault != Fault::FailsToLoad;
      ready ? onLoaded.Raise() : onLoadFailed.Raise("No fill");
    }

    bool IsReady() const override { return ready; }

    void Show() override {
      ready = false;
      ++shows;
      if (fault == Fault::FailsToShow) return onDisplayFailed.Raise("No surface");
      if (kind == Kind::Interstitial) onClosed.Raise();
    }

   private:
    Kind kind;
    const Fault& fault;
    bool ready = false;
  };

  Fault fault = Fault::None;

  Unit& Rewarded() { return *units[Ad::Kind::Rewarded]; }

  Unit& Interstitial() { return *units[Ad::Kind::Interstitial]; }

  void Initialize(const std::string&) override { onInitSuccess.Raise(); }

  std::unique_ptr<Ad> CreateAd(Ad::Kind kind, const std::string&) override {
    auto unit = std::make_unique<Unit>(kind, fault);
    units[kind] = *unit;
    return unit;
  }

  void SetChildDirected(bool) override {}

  void SetMetaData(const std::string&, const std::string&) override {}

  void ValidateIntegration() override {}

  void LaunchTestSuite() override {}

 private:
  std::map<Ad::Kind, Ref<Unit>> units;
};

}  // namespace qv
