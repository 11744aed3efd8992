#pragma once

#include <map>

#include "packages/device/local_ads.h"

namespace qv {

// An ads service that does what a test tells it, when it tells it. Install it before the first frame.
class ScriptedAds : public LocalAds {
 public:
  enum class Fault { None, FailsToStart, FailsToLoad, FailsToShow };

  // A rewarded one stays on screen until the test raises its events; an interstitial closes at once unless told.
  class Unit : public Ad {
   public:
    bool staysOnScreen;
    int shows = 0;
    std::vector<double> loadTimes;

    Unit(Kind kind, const Fault& fault) : staysOnScreen(kind == Kind::Rewarded), fault(fault) {}

    void Load() override {
      loadTimes.push_back(Clock::RealNow());
      ready = fault != Fault::FailsToLoad;
      ready ? onLoaded.Raise() : onLoadFailed.Raise("No fill");
    }

    bool IsReady() const override { return ready; }

    void Show() override {
      ready = false;
      ++shows;
      if (fault == Fault::FailsToShow) return onDisplayFailed.Raise("No surface");
      if (!staysOnScreen) onClosed.Raise();
    }

   private:
    const Fault& fault;
    bool ready = false;
  };

  Fault fault = Fault::None;

  Unit& Rewarded() { return *units[Ad::Kind::Rewarded]; }

  Unit& Interstitial() { return *units[Ad::Kind::Interstitial]; }

  void Initialize(const std::string&) override {
    fault == Fault::FailsToStart ? onInitFailed.Raise("No network") : onInitSuccess.Raise();
  }

  std::unique_ptr<Ad> CreateAd(Ad::Kind kind, const std::string&) override {
    auto unit = std::make_unique<Unit>(kind, fault);
    units[kind] = *unit;
    return unit;
  }

 private:
  std::map<Ad::Kind, Ref<Unit>> units;
};

}  // namespace qv
