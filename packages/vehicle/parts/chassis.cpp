#include "packages/vehicle/parts/chassis.h"

namespace qv::car_parts {
namespace {

constexpr float kGravity = Physics::kGravity;
constexpr float kTyreStiffness = 18;  // loads per unit of slip

float CamberGrip(float camber) {
  constexpr float kBest = -3, kGain = 0.04f, kLeast = 0.9f;
  const float off = (camber - kBest) / kBest;
  return std::max(kLeast, 1 + kGain * (1 - off * off));
}

// The tyres keep up with a stronger engine or stronger brakes, or an upgrade would only make them slip.
float UpgradedGrip(float torque, float stockTorque) {
  return torque > stockTorque ? std::sqrt(torque / stockTorque) : 1;
}

float SidewaysStiffness(const CarController& car, const Travel& travel, const Handling& handling) {
  // A real tyre answers ever more lazily as the speed rises. The helper keeps its lag the same.
  return car.tractionHelper ? std::max(kTyreStiffness, travel.speed / (kGravity * handling.tyreLag)) : kTyreStiffness;
}

// So soft that at the widest slide the rear tyres pull just as hard as the turn needs.
float SlidingStiffness(const CarController& car, const Handling& handling) {
  const float widest = handling.powerSlide > 0 ? handling.powerSlide : handling.handbrakeSlide;
  return handling.cornering * car.stock.grip / std::tan(Radians(widest));
}

}  // namespace

float BestSlip(const WheelCollider& tyre) { return tyre.forwardFriction.grip / tyre.forwardFriction.stiffness; }

void SetTyres(const CarController& car, const Travel& travel, const Handling& handling, const Turn& turn) {
  constexpr float kRearGrip = 1.12f;  // so that the nose washes out before the tail does
  constexpr float kLaunchSpin = 6;    // m/s of wheelspin after a full launch
  constexpr float kLaunchGrip = 0.3f;
  const float drivingGrip = handling.drivingGrip * UpgradedGrip(car.maxEngineTorque, car.stock.maxEngineTorque);
  const float brakingGrip = handling.brakingGrip * UpgradedGrip(car.brakeTorque, car.stock.brakeTorque);
  const float forwardGrip = Lerp(drivingGrip + kLaunchGrip * car.launched, brakingGrip, car.brakeInput);
  const float stiffness = SidewaysStiffness(car, travel, handling);
  const float loosened = 1 / Lerp(1 / stiffness, 1 / SlidingStiffness(car, handling), turn.looseness);
  // A locked tyre drags straight against its motion, which takes the same stiffness both ways.
  const float rearStiffness = car.handbrakeInput > 0.5f ? kTyreStiffness : loosened;
  for (const CarWheel* wheel : car.Wheels()) {
    WheelCollider& tyre = *wheel->wheelCollider;
    const float grip = handling.sidewaysGrip * car.stock.grip * CamberGrip(wheel->camber);
    tyre.centre.x = -wheel->Side() * wheel->offset;
    tyre.forwardFriction = {forwardGrip * car.stock.grip, kTyreStiffness};
    tyre.sidewaysFriction = {wheel->isFront ? grip : grip * kRearGrip, wheel->isFront ? stiffness : rearStiffness};
    const float launchSlip = car.launched * kLaunchSpin / std::max(travel.speed, 1.f);
    tyre.motorSlipLimit = car.TCS ? BestSlip(tyre) * handling.wheelspin + launchSlip : 1 + 15 / (1 + travel.speed);
  }
}

void SetAntiRollBars(const CarController& car) {
  const auto wheels = car.Wheels();
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider& own = *wheels[i]->wheelCollider;
    const auto lead = [&](size_t other) { return own.Compression() - wheels[other]->wheelCollider->Compression(); };
    const size_t across = i ^ 1, along = i ^ 2;
    own.barForce = lead(across) * (wheels[i]->isFront ? car.antiRollFrontHorizontal : car.antiRollRearHorizontal) +
                   lead(along) * car.antiRollVertical;
  }
}

float AirResistance(const CarController& car, float kmh, float stockPullAtTopSpeed) {
  constexpr float kAirShare = 0.62f;  // of that pull
  constexpr float kMostAir = 2.2f;    // m/s², or lifting off in a fast car would feel like braking
  const float pace = kmh / car.stock.maxSpeed;
  return std::min(stockPullAtTopSpeed * kAirShare, kMostAir * car.stock.mass) * std::min(pace * pace, 4.f);
}

float RollingResistance(const CarController& car, float kmh) {
  constexpr float kRolling = 0.12f;  // m/s²
  return kRolling * car.rigid->mass * Clamp01(kmh / kKmhPerMetreSecond);
}

void Resist(const CarController& car, float stockPullAtTopSpeed) {
  Body& body = *car.rigid;
  const float rolling = car.isGrounded ? RollingResistance(car, car.speed) : 0;
  body.AddForce(-NormalizedOrZero(body.Velocity()) * (AirResistance(car, car.speed, stockPullAtTopSpeed) + rolling));
}

void ControlYaw(const CarController& car, const Travel& travel, const Handling& handling, const Turn& turn) {
  constexpr float kSlipResponse = 4;  // per second
  constexpr float kMostYaw = 9;       // rad/s²
  if (travel.groundedWheels < 2 || travel.forwardSpeed <= 0) return;
  Body& body = *car.rigid;
  const float strength = (car.ESP ? 1 : turn.looseness) * InverseLerp(2, 6, travel.speed);
  const float gripRate = handling.sidewaysGrip * car.stock.grip * kGravity / std::max(travel.speed, 1.f);
  const float wanted = std::clamp(turn.rate, -gripRate, gripRate) + (turn.slide - travel.tailSlip) * kSlipResponse;
  const float yaw = std::clamp((wanted - travel.yawRate) * handling.yawControl, -kMostYaw, kMostYaw);
  body.AddTorque(car.Owner().Up() * (yaw * strength * body.Inertia().y));
}

void CarrySlide(const CarController& car, const Travel& travel, const Turn& turn) {
  constexpr float kPush = 5, kBend = 16;  // m/s², were it sliding at right angles
  constexpr float kPushedUpTo = 80;       // km/h
  if (travel.groundedWheels < 2 || turn.looseness == 0) return;
  Body& body = *car.rigid;
  const Vec3 along = NormalizedOrZero(body.Velocity()), across = glm::cross(car.Owner().Up(), along);
  const float sideways = std::sin(travel.tailSlip) * turn.looseness;
  const float push =
      kPush * std::abs(sideways) * car.throttleInput * InverseLerp(kPushedUpTo, kPushedUpTo / 2, car.speed);
  body.AddForce((along * push + across * (kBend * sideways * car.handbrakeInput)) * body.mass);
}

void KeepUpright(const CarController& car, const Travel& travel) {
  constexpr float kFreeTilt = 12;  // degrees
  constexpr float kSpring = 22;    // per second²
  constexpr float kDamping = 5;    // per second
  if (travel.groundedWheels > 2) return;
  Body& body = *car.rigid;
  const Object& object = car.Owner();
  const Vec3 up = object.Up(), spin = body.AngularVelocity();
  const float tilt = Radians(std::max(0.f, AngleBetween(up, kUp) - kFreeTilt));
  const Vec3 axis = up.y > -0.95f ? NormalizedOrZero(glm::cross(up, kUp)) : object.Forward();
  const Vec3 wanted = axis * (tilt * kSpring) - (spin - up * glm::dot(spin, up)) * kDamping;
  body.AddTorque(object.DirectionToWorld(object.DirectionToLocal(wanted) * body.Inertia()));
}

void SoftenBlow(const CarController& car, const Collision& collision) {
  constexpr float kMostRise = 1.5f;         // m/s
  constexpr Vec3 kMostSpin{0.8f, 2, 0.8f};  // rad/s
  if (std::abs(collision.points.front().normal.y) > 0.5f) return;
  Body& body = *car.rigid;
  const Vec3 up = car.Owner().Up();
  body.SetVelocity(body.Velocity() - up * std::max(0.f, glm::dot(body.Velocity(), up) - kMostRise));
  body.SetAngularVelocity(glm::clamp(body.AngularVelocity(), -kMostSpin, kMostSpin));
}

}  // namespace qv::car_parts
