/*
 * Picks the gear from the road's speed and from how hard the car has lately been driven, and opens
 * the clutch while a change lasts. A shift only sets the gear and restarts a timer; the following
 * steps end the change and let the clutch bite again. The motor reads the ratio, the top speed and
 * whether the engine runs free from here.
 */
#include "packages/vehicle/parts/gearbox.h"

#include "packages/vehicle/vehicle_settings.h"

namespace qv::car_parts {
namespace {

constexpr float kCalmShift = 0.62f;   // share of the red line at which it changes up
constexpr float kHysteresis = 0.17f;  // by which a lower gear must be short of that to be taken
constexpr float kCalmingSeconds = 5;
constexpr float kLeastSecondsInGear = 0.45f;
constexpr float kReverseTopSpeed = 45;  // km/h
constexpr float kJump = 20;             // km/h gained in one step: the car was put there at speed

}  // namespace

std::vector<CarController::Gear> Gearbox::StockGears(int count) {
  std::vector<CarController::Gear> gears;
  for (int i = 0; i < count; ++i) gears.push_back({StockRatio(i, count)});
  return gears;
}

float Gearbox::StockRatio(int gear, int count) {
  const float first = std::min(1.f, 1.45f / (count + 0.2f));  // share of the top speed
  const float place = count > 1 ? float(gear) / (count - 1) : 1;
  // Seven parts even steps to three parts even ratios. The second of six gears reaches 0.387 by
  // the one and 0.313 by the other, so 0.365 of the top speed, a ratio of 2.33.
  const float reach = Lerp(Lerp(first, 1.f, place), std::pow(first, 1 - place), 0.3f);
  return kTopRatio / reach;
}

void Gearbox::Shift(CarController& car, int gear) {
  if (gear == car.currentGear || gear < 0 || gear >= std::ssize(car.gears)) return;
  car.currentGear = gear;
  car.changingGear = true;
  sinceShift = 0;
}

void Gearbox::Step(CarController& car, const Travel& travel) {
  // The clamp below and Ratio both need at least one gear.
  if (car.gears.empty()) car.InitGears();
  car.currentGear = std::clamp(car.currentGear, 0, int(car.gears.size()) - 1);
  sinceShift += Clock::kStep;
  if (sinceShift >= car.gearShiftingDelay) car.changingGear = false;
  eagerness = std::max(car.throttleInput, eagerness - Clock::kStep / kCalmingSeconds);

  const float kmh = std::max(0.f, travel.forwardSpeed) * kKmhPerMetreSecond;
  const bool automatic = VehicleSettings::Instance().useAutomaticGear || car.externalController;
  // The exchange must stand first, so that lastKmh is renewed in reverse too. The gear is set
  // without Shift here, so the clutch stays closed.
  if (kmh - std::exchange(lastKmh, kmh) > kJump || car.direction < 0) {
    car.currentGear = BestGear(car, kmh);
  } else if (automatic && car.isGrounded && sinceShift > car.gearShiftingDelay + kLeastSecondsInGear) {
    Shift(car, BestGear(car, kmh));
  }
  WorkClutch(car);
}

int Gearbox::BestGear(const CarController& car, float kmh) const {
  // For a gear whose shifting speed is 60 km/h, a calm driver changes up above 37.2 and back below
  // 27, a hard one above 57.6 and below 47.4.
  const float shiftPoint = Lerp(kCalmShift, kFlatOutShift, eagerness);
  int gear = car.currentGear;
  while (gear + 1 < std::ssize(car.gears) && kmh > car.ShiftingSpeed(gear) * shiftPoint) ++gear;
  while (gear > 0 && kmh < car.ShiftingSpeed(gear - 1) * (shiftPoint - kHysteresis)) --gear;
  return gear;
}

void Gearbox::WorkClutch(CarController& car) {
  constexpr float kOpeningSeconds = 0.08f;
  const float wanted = car.changingGear || RunsFree(car) ? 0 : 1 - Clamp01(car.clutchInput);
  // Closing takes at least one step, which also keeps the division below from meeting a zero.
  const float seconds = wanted < bite ? kOpeningSeconds : std::max(car.clutchInertia, Clock::kStep);
  bite = MoveTowards(bite, wanted, Clock::kStep / seconds);
}

bool Gearbox::RunsFree(const CarController& car) {
  constexpr float kHeldSpeed = 5;  // km/h
  return car.NGear || car.clutchInput > 0.9f || (car.handbrakeInput > 0.5f && car.speed < kHeldSpeed);
}

float Gearbox::Ratio(const CarController& car) { return car.gears[car.currentGear].maxRatio * car.finalRatio; }

// The motor divides the road's speed by this, so in reverse the red line comes at 45 km/h at the
// latest.
float Gearbox::TopSpeed(const CarController& car) {
  const float kmh = car.GearTopSpeed(car.currentGear);
  return car.direction < 0 ? std::min(kmh, kReverseTopSpeed) : kmh;
}

}  // namespace qv::car_parts
