/*
 * Runs a car through each physics step and predicts the speeds it can reach. A step measures the
 * car's travel once and hands it to the parts in a fixed order, with the controller's own fields
 * as their shared state. The predictions move nothing: they describe an engine on wheels as a
 * Trial, weigh its pull against drag in SurplusPull, and let SettlingSpeed search for where the
 * surplus ends. Both rest on the stock ratio and pull fixed at construction, against which later
 * gears, wheels and engines are measured.
 */
#include "packages/vehicle/car_controller.h"

#include "packages/vehicle/parts/brakes.h"
#include "packages/vehicle/parts/chassis.h"
#include "packages/vehicle/parts/driver.h"
#include "packages/vehicle/parts/gearbox.h"
#include "packages/vehicle/parts/motor.h"
#include "packages/vehicle/parts/nitro.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

using namespace car_parts;

constexpr float kBlinkSeconds = 0.8f;
constexpr float kShortestSuspension = 0.05f;  // m

// Turns of the crank to one of the wheels, in top gear.
float StockTopRatio(const CarSpec& spec, float wheelRadius) {
  // At 180 km/h, or 50 m/s, a wheel of 0.32 m turns about 1492 times a minute, so an engine with
  // its red line at 6000 needs a ratio of about 4.
  const float wheelRPM = spec.maxSpeed / kKmhPerMetreSecond / (2 * kPi * wheelRadius) * 60;
  return spec.maxEngineRPM / wheelRPM;
}

// The first speed in km/h at which a car rated for `ratedTopSpeed` has nothing left to gain speed with.
float SettlingSpeed(float ratedTopSpeed, const auto& surplus) {
  constexpr float kStride = 2;  // km/h
  // Bounds the search when the surplus never runs out; the result is then about four times the
  // rated speed. The floor of 1 leaves a range to search even for a rating of 0.
  const float fastest = std::max(ratedTopSpeed, 1.f) * 4;
  float kmh = kStride;
  while (kmh < fastest && surplus(kmh) > 0) kmh += kStride;
  // The crossing now lies within one stride. Ten halvings narrow 2 km/h to about 0.002, and `kmh`
  // stays the upper end.
  float slower = kmh - kStride;
  for (int i = 0; i < 10; ++i) {
    const float middle = (slower + kmh) / 2;
    (surplus(middle) > 0 ? slower : kmh) = middle;
  }
  return kmh;
}

void SetSuspension(const CarWheel& left, const CarWheel& right, float distance) {
  left.wheelCollider->suspensionDistance = right.wheelCollider->suspensionDistance =
      distance > 0 ? distance : kShortestSuspension;
}

}  // namespace

struct CarController::Parts {
  // The governed speed last worked out, and for which torque, `maxspeed`, governor and mass.
  struct Governed {
    // NaN equals nothing, itself included, so the first comparison in GovernedSpeed fails and the
    // speed is worked out.
    std::array<float, 4> car{NAN};
    float kmh = INFINITY;
  };

  float stockTopRatio;
  float stockPullAtTopSpeed;  // N
  Governed governed;
  Driver driver;
  Gearbox gearbox;
  Motor motor;
  Nitro nitro;
  Brakes brakes;
  Steering steering;
  float blinkTime = 0;  // s since the indicators were switched on

  // `stockPullAtTopSpeed` reads `stockTopRatio`, so that field must stay declared before it:
  // members are initialised in order of declaration.
  Parts(const CarSpec& spec, float wheelRadius)
      : stockTopRatio(StockTopRatio(spec, wheelRadius)),
        stockPullAtTopSpeed(spec.maxEngineTorque * Motor::RedLineTorque(spec) * Motor::kEfficiency * stockTopRatio /
                            wheelRadius) {}
};

CarController::CarController(const CarSpec& spec, float wheelRadius)
    : stock(spec),
      stockWheelRadius(wheelRadius),
      maxEngineTorque(spec.maxEngineTorque),
      maxEngineTorqueAtRPM(spec.maxEngineTorqueAtRPM),
      minEngineRPM(spec.minEngineRPM),
      maxEngineRPM(spec.maxEngineRPM),
      useTurbo(spec.turbo),
      useExhaustFlame(!spec.electric),
      _wheelTypeChoise(spec.drive),
      maxspeed(spec.maxSpeed),
      totalGears(spec.gears),
      gearShiftingDelay(spec.gearShiftingDelay),
      brakeTorque(spec.brakeTorque),
      antiRollFrontHorizontal(spec.mass * 8),
      antiRollRearHorizontal(spec.mass * 6),
      antiRollVertical(spec.mass * 4),
      parts(std::make_unique<Parts>(spec, wheelRadius)) {
  // A gear of `kTopRatio` times this gives back the stock top ratio, which takes the car to
  // `maxspeed` at the red line.
  finalRatio = parts->stockTopRatio / Gearbox::kTopRatio;
  InitGears();
}

// Defined here because the unique_ptr can only delete Parts where that type is complete.
CarController::~CarController() = default;

void CarController::InitGears() {
  totalGears = std::max(totalGears, 1);
  // Ratios that were tuned survive a call that leaves the number of gears alone. Going from six
  // gears to four replaces them all, and a car in sixth (5) drops to fourth (3).
  if (std::ssize(gears) != totalGears) gears = Gearbox::StockGears(totalGears);
  currentGear = std::min(currentGear, totalGears - 1);
}

void CarController::GearShiftUp() {
  if (NGear) return;
  if (direction > 0) return ShiftToGear(currentGear + 1);
  // From reverse, the first upshift only turns the direction forwards, and only below 5 km/h;
  // `currentGear` stays as it was.
  if (speed < 5) direction = 1;
}

void CarController::GearShiftDown() {
  if (!NGear && direction > 0) ShiftToGear(currentGear - 1);
}

void CarController::ShiftToGear(int gear) {
  direction = 1;
  parts->gearbox.Shift(*this, gear);
}

float CarController::GearTopSpeed(int gear) const { return TopSpeedWith(gears.at(gear).maxRatio, finalRatio); }

float CarController::TopSpeedWith(float gearRatio, float finalDrive) const {
  // RedLineSpeed looks at neither the torque nor the governed speed, so infinity merely fills the
  // place.
  return RedLineSpeed({maxEngineTorque, maxspeed, DrivenWheelRadius(), INFINITY}, gearRatio * finalDrive);
}

float CarController::ShiftingSpeed(int gear) const {
  return ShiftingSpeed({maxEngineTorque, maxspeed, DrivenWheelRadius(), INFINITY}, gear,
                       gears.at(gear).maxRatio * finalRatio);
}

float CarController::TopSpeedInGear(int gear, float gearRatio, float finalDrive) const {
  const Trial trial = AsItIs(maxEngineTorque, maxspeed);
  const bool canChangeUp = gear + 1 < std::ssize(gears);
  return SettlingSpeed(trial.ratedTopSpeed,
                       [&](float kmh) { return SurplusPull(trial, gearRatio * finalDrive, canChangeUp, kmh); });
}

float CarController::TopSpeed() const { return TopSpeed(maxEngineTorque, maxspeed); }

float CarController::TopSpeed(float engineTorque, float ratedTopSpeed) const {
  const Trial trial = AsItIs(engineTorque, ratedTopSpeed);
  const auto overall = [&](int gear) { return gears[gear].maxRatio * finalRatio; };
  return SettlingSpeed(trial.ratedTopSpeed, [&](float kmh) {
    // The gear is found afresh from first for each speed tried, so the surplus depends on the
    // speed alone and the search may probe in any order.
    int gear = 0;
    while (gear + 1 < std::ssize(gears) && kmh > ShiftingSpeed(trial, gear, overall(gear)) * Gearbox::kFlatOutShift) {
      ++gear;
    }
    return SurplusPull(trial, overall(gear), gear + 1 < std::ssize(gears), kmh);
  });
}

float CarController::GovernedSpeed() const {
  Parts::Governed& governed = parts->governed;
  const std::array<float, 4> now{maxEngineTorque, maxspeed, speedGovernor, rigid->mass};
  // These four are the key because the governed speed is worked out on stock gearing: fitting
  // other gears or wheels does not change it. Anything new that it comes to depend on must join
  // the key.
  if (now != governed.car) governed = {now, GovernedSpeed(maxEngineTorque, maxspeed)};
  return governed.kmh;
}

float CarController::DrivenWheelRadius() const {
  float sum = 0;
  int count = 0;
  for (const CarWheel* wheel : Wheels()) {
    if (!wheel || !IsDriven(*wheel)) continue;
    sum += wheel->wheelCollider->radius;
    ++count;
  }
  // With no driven wheel fitted there is nothing to average, and the stock radius avoids a
  // division by zero.
  return count > 0 ? sum / count : stockWheelRadius;
}

bool CarController::IsDriven(const CarWheel& wheel) const {
  // A front wheel is driven unless the car is RWD, a rear one unless it is FWD; any other layout
  // drives both.
  return _wheelTypeChoise != (wheel.isFront ? DrivenWheels::RWD : DrivenWheels::FWD);
}

auto CarController::AsItIs(float engineTorque, float ratedTopSpeed) const -> Trial {
  // Only the car's own figures go through the stored result. Another engine is worked out
  // separately, so that trying one does not displace it.
  const bool rated = engineTorque == maxEngineTorque && ratedTopSpeed == maxspeed;
  return {engineTorque, ratedTopSpeed, DrivenWheelRadius(),
          rated ? GovernedSpeed() : GovernedSpeed(engineTorque, ratedTopSpeed)};
}

// Worked out on the stock top gear and wheels.
float CarController::GovernedSpeed(float engineTorque, float ratedTopSpeed) const {
  if (speedGovernor <= 0) return INFINITY;
  // The trial run has to be ungoverned, as its result defines the governor. Taking it from AsItIs
  // would call back into this method without end.
  const Trial stockGearing{engineTorque, ratedTopSpeed, stockWheelRadius, INFINITY};
  const float kmh = SettlingSpeed(
      ratedTopSpeed, [&](float kmh) { return SurplusPull(stockGearing, parts->stockTopRatio, false, kmh); });
  // A car that settles at 200 km/h with a governor of 0.9 is held to 180.
  return kmh * speedGovernor;
}

// A higher `maxspeed` stretches every gear and takes nothing from its pull, so that an upgrade is never a loss. A
// larger wheel stretches them too, and pulls less.
float CarController::RedLineSpeed(const Trial& trial, float overallRatio) const {
  // With 180 km/h rated and a stock top ratio of 4, an overall ratio of 8 reaches the red line at
  // 90, or at 99 on wheels a tenth larger. The lower limits keep the result above zero and the
  // division defined.
  return std::max(trial.ratedTopSpeed, 1.f) * parts->stockTopRatio / std::max(overallRatio, 0.01f) * trial.wheelRadius /
         stockWheelRadius;
}

float CarController::ShiftingSpeed(const Trial& trial, int gear, float overallRatio) const {
  const Trial stockWheels{trial.engineTorque, trial.ratedTopSpeed, stockWheelRadius, trial.governedSpeed};
  const float stockRatio = Gearbox::StockRatio(gear, int(gears.size())) * parts->stockTopRatio / Gearbox::kTopRatio;
  // If the stock gear ends at 100 km/h, a longer one that reaches 120 still counts as 100, while a
  // shorter one that ends at 80 counts as 80.
  return std::min(RedLineSpeed(trial, overallRatio), RedLineSpeed(stockWheels, stockRatio));
}

// N at the road, less the air and the rolling resistance.
float CarController::SurplusPull(const Trial& trial, float overallRatio, bool canChangeUp, float kmh) const {
  // A share of the red line, not a number of turns: 1 is the red line itself.
  const float revs = kmh / RedLineSpeed(trial, overallRatio);
  const float crank =
      Motor::FlatOutTorque(*this, trial.engineTorque, revs, canChangeUp) * Motor::Governor(kmh, trial.governedSpeed);
  const float pull = crank * overallRatio * Motor::kEfficiency / trial.wheelRadius;
  return pull - AirResistance(*this, kmh, parts->stockPullAtTopSpeed) - RollingResistance(*this, kmh);
}

void CarController::SetFrontCambers(float degrees) { frontLeftWheel->camber = frontRightWheel->camber = degrees; }

void CarController::SetRearCambers(float degrees) { rearLeftWheel->camber = rearRightWheel->camber = degrees; }

void CarController::SetFrontSuspensionsDistances(float distance) {
  SetSuspension(*frontLeftWheel, *frontRightWheel, distance);
}

void CarController::SetRearSuspensionsDistances(float distance) {
  SetSuspension(*rearLeftWheel, *rearRightWheel, distance);
}

void CarController::Transport(Vec3 position, Quat rotation) {
  Owner().SetPose(position, rotation);
  rigid->SetVelocity({});
  rigid->SetAngularVelocity({});
  // Wheel spin and steering state are kept apart from the body's velocity, so each is cleared too,
  // or it would carry over to the new place. Neutral and the pedal inputs are left as they are.
  for (const CarWheel* wheel : Wheels()) wheel->wheelCollider->StopSpinning();
  parts->steering = {};
  speed = 0;
  currentGear = 0;
  direction = 1;
}

bool CarController::IndicatorsLit() const {
  // Lit for the first 0.4 s of each 0.8 s.
  return indicatorsOn != IndicatorsOn::Off && parts->blinkTime < kBlinkSeconds / 2;
}

void CarController::OnCollisionEnter(const Collision& collision) {
  SoftenBlow(*this, collision);
  lastCrashTime = Clock::Now();
  // Only the speed along the contact normal counts: scraping a wall at 30 m/s while closing on it
  // at 2 reports 2.
  OnCrashed.Raise(collision, std::abs(glm::dot(collision.relativeVelocity, collision.points.front().normal)));
}

void CarController::OnCollisionStay(const Collision& collision) { SoftenBlow(*this, collision); }

void CarController::OnStep() {
  constexpr float kDriftAngle = Radians(12), kDriftSpeed = 20;
  const Handling& handling = *Handling::Find(VehicleScene::Instance().BehaviorIndex());
  const Travel travel = Travel::Of(*this);
  // The readings are set before the parts run, so whatever reads them from the car later in the
  // step gets this step's values.
  speed = travel.speed * kKmhPerMetreSecond;
  isGrounded = travel.groundedWheels > 0;
  // Both limits must be passed, as a slip angle means little at a crawl: 15 degrees counts at 30
  // km/h but not at 10.
  driftingNow = isGrounded && speed > kDriftSpeed && std::abs(travel.tailSlip) > kDriftAngle;

  parts->driver.Step(*this, travel);
  parts->nitro.Step(*this);
  parts->gearbox.Step(*this, travel);
  const Turn& turn = parts->steering.Plan(*this, travel, handling);
  // The motor comes after the gearbox and the steering plan because its drive is scaled by both: a
  // clutch biting by half and a turn power of 0.8 pass on 0.4.
  parts->motor.Step(*this, travel, parts->gearbox.Bite() * turn.power);

  SetTyres(*this, travel, handling, turn);
  parts->steering.PointWheels(*this, travel);
  parts->brakes.Step(*this);

  SetAntiRollBars(*this);
  Resist(*this, parts->stockPullAtTopSpeed);
  ControlYaw(*this, travel, handling, turn);
  CarrySlide(*this, travel, turn);
  KeepUpright(*this, travel);
}

void CarController::OnUpdate() {
  parts->driver.ShiftOnRequest(*this);
  // Held at 0 while off, so that indicators light as soon as they are switched on. Changing
  // straight from left to right keeps the rhythm.
  parts->blinkTime = indicatorsOn == IndicatorsOn::Off ? 0 : Repeat(parts->blinkTime + Clock::Delta(), kBlinkSeconds);
}

}  // namespace qv
