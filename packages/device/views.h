#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"
#include "engine/scene/scene.h"

namespace qv {

class ConsentForm;
class HouseAdCard;
class LocalAds;
class LocalGameServices;

// How the local services look is the game's business. Each of these builds a view on the root it is given; destroying
// that root closes it.
struct DeviceViews {
  std::function<void(Object& root, HouseAdCard&)> houseAd;
  std::function<void(Object& root, const LocalAds&)> adsTestSuite;
  std::function<void(Object& root, ConsentForm&)> consentForm;
  std::function<void(Object& root, const LocalGameServices&)> leaderboards;
  std::function<void(Object& root, const LocalGameServices&)> achievements;
  std::function<void(Object& root, const std::string& achievement)> achievementNotice;
  std::function<void(Object& root)> shareNotice;
};

// Builds a view that outlives scene loads, as the system's own would. One that is still open in `slot` gives way.
void OpenDeviceView(Ref<Object>& slot, const Template& view);

}  // namespace qv
