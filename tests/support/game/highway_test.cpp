/*
 * Puts the player on the highway in a known state. The modes are stored before the scene loads,
 * and the run counts as started when its handler says so. The accessors reach through that
 * handler, so they need the scene loaded.
 */
#include "tests/support/game/highway_test.h"

#include "app/common_variables.h"
#include "engine/store/prefs.h"

namespace qv {

void HighwayTest::StartRun(Mode mode, TrafficMode traffic) {
  if (!pilot) LaunchToHome();
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::GAME_MODE_INDEX, int(mode));
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX, traffic == TrafficMode::OneWay);
  LoadScene(kScene);
  Await("the start", [] { return Handler().gameStarted; });
  Handler().mode = mode;  // no stored value selects the bomb
}

void HighwayTest::StartOnEmptyRoad(Mode mode, TrafficMode traffic) {
  StartRun(mode, traffic);
  Traffic().animateNow = false;
  for (const auto& car : Traffic()._trafficCars) car->Owner().SetActive(false);
}

// Takes the first inactive car in the pool, so there must be one; StartOnEmptyRoad leaves them all
// inactive.
QZ_TrafficCar& HighwayTest::PutTraffic(int lane, float metresAhead) {
  QZ_TrafficCar& car =
      **std::ranges::find_if(Traffic()._trafficCars, [](const auto& spare) { return !spare->Owner().ActiveSelf(); });
  Traffic().Place(car, lane, CarPosition().z + metresAhead);
  return car;
}

void HighwayTest::SendCar(float x, float kmh) {
  Car().Transport({x, CarPosition().y, CarPosition().z}, {});
  // The speed comes in km/h and the body takes metres per second: 72 becomes 20.
  Car().rigid->SetVelocity(kForward * kmh / kKmhPerMetreSecond);
  Car().speed = kmh;
}

}  // namespace qv
