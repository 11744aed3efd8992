#pragma once

#include "app/economy/currency.h"
#include "tests/support/game/highway_test.h"

namespace qv {

// The whole game, from its menus through an offline run to the gold.
class OfflineTest : public HighwayTest {
 protected:
  // By taps, from the main screen or the modes' screen, until the car is handed over.
  void ChooseRun(Mode mode, TrafficMode traffic, int map);

  // Straight into a career level, whether or not it is unlocked.
  void StartLevel(int chapter, int level);

  // Until that map has loaded and its countdown is over.
  void AwaitStart(int map);

  // These sit through any interstitial on the way.
  void AwaitPastAds(std::string_view what, const std::function<bool()>& done, double seconds = 20);
  void AwaitScreenPastAds(std::string_view name, double seconds = 20);

  // Taps a button that offers a rewarded ad, and watches it to its end.
  void WatchAd(std::string_view button);

  // Steers into the traffic by the keys.
  void Crash();

  // A shown number, without its blanks.
  int NumberIn(std::string_view name) const;

  static int Gold() { return CurrencyManager::GoldCurrency().GetBalance(); }
};

}  // namespace qv
