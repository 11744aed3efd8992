/*
 * Once a step, turns the keys and the screen's inputs into the pedals and steering on the car. The
 * controls are read first, the direction is chosen from them, and the pedals come last because
 * their meaning depends on that direction. A car that the player is not driving is held on the
 * brake, and one under an external controller is cleared once of what the last step left on it.
 */
#include "packages/vehicle/parts/driver.h"

#include "engine/input/input.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv::car_parts {
namespace {

constexpr float kKeySteerRate = 6;        // of full steering per second
constexpr float kKeyReturnRate = 12;      // likewise, towards the middle
constexpr float kTurnaroundSpeed = 0.6f;  // m/s below which the other direction may be taken
constexpr float kReverseDelay = 0.3f;     // s on the brake at rest, so that a stop is not yet a reverse
constexpr float kPressed = 0.1f;
constexpr KVS_Inputs kParked{.brakeInput = 0.6f};

float Held(Key key, Key alternative) { return Input::Held(key) || Input::Held(alternative); }

bool IsPlayerDriving(const CarController& car) {
  return car.canControl && !car.externalController && VehicleScene::Instance().activePlayerVehicle == &car;
}

}  // namespace

float CruiseControl::Throttle(float wantedKmh, float kmh) {
  constexpr float kPerKmh = 0.2f, kLearningRate = 0.15f;
  const float shortfall = wantedKmh - kmh, throttle = held + shortfall * kPerKmh;
  // Learns only while the pedal is off its stops, or a long pull up to speed would wind `held` up
  // and overshoot. With `held` at 0.3 and 2 km/h missing, the throttle is 0.7 and `held` grows by
  // 0.3 a second. With 5 missing, 1.3 is cut to 1 and `held` stays.
  if (throttle == Clamp01(throttle)) held = Clamp01(held + shortfall * kLearningRate * Clock::kStep);
  return Clamp01(throttle);
}

void Driver::ShiftOnRequest(CarController& car) {
  if (!IsPlayerDriving(car) || Clock::Scale() == 0) return;
  const int gearInput = VehicleScene::Instance().mobileInputs.gearInput;
  // The screen's value counts only when it changes, so a button held down shifts once.
  const int request = std::exchange(lastGearInput, gearInput) == gearInput ? 0 : gearInput;
  if (request > 0 || Input::Pressed(Key::E)) car.GearShiftUp();
  if (request < 0 || Input::Pressed(Key::Q)) car.GearShiftDown();
}

void Driver::Step(CarController& car, const Travel& travel) {
  if (car.externalController) return HandOver(car);
  if (IsPlayerDriving(car)) {
    car.inputs = ReadControls();
    ChooseDirection(car, travel);
    WorkPedals(car);
  } else {
    car.inputs = kParked;
    car.throttleInput = keySteering = 0;
    car.brakeInput = kParked.brakeInput;
  }
  car.steerInput = car.inputs.steerInput;
  car.handbrakeInput = car.inputs.handbrakeInput;
  car.boostInput = car.inputs.boostInput;
  car.clutchInput = car.inputs.clutchInput;
  left = KVS_Inputs{.throttleInput = car.throttleInput, .brakeInput = car.brakeInput, .steerInput = car.steerInput};
}

// Whoever takes the car over does not inherit a held key. What they have written already stands.
void Driver::HandOver(CarController& car) {
  // Empty from the second step on, so that later values of the new controller are not taken for
  // the player's.
  if (!left) return;
  if (car.throttleInput == left->throttleInput) car.throttleInput = 0;
  if (car.steerInput == left->steerInput) car.steerInput = 0;
  if (car.brakeInput == left->brakeInput && car.engineRunning) car.brakeInput = 0;
  keySteering = 0;
  left.reset();
}

KVS_Inputs Driver::ReadControls() {
  const float steering = Held(Key::Right, Key::D) - Held(Key::Left, Key::A);
  // True when the keys ask for less than the present steering or for the other side: at 0.5 with
  // no key held, 0.5 * -0.5 is negative.
  const bool returning = keySteering * (steering - keySteering) < 0;
  keySteering = MoveTowards(keySteering, steering, (returning ? kKeyReturnRate : kKeySteerRate) * Clock::kStep);

  // The brake key also lifts a throttle that the screen holds down by itself.
  const float brake = Held(Key::Down, Key::S);
  KVS_Inputs inputs = VehicleScene::Instance().mobileInputs;
  inputs.throttleInput = Clamp01(inputs.throttleInput * (1 - brake) + Held(Key::Up, Key::W));
  inputs.brakeInput = Clamp01(inputs.brakeInput + brake);
  inputs.steerInput = std::clamp(inputs.steerInput + keySteering, -1.f, 1.f);
  inputs.handbrakeInput = Clamp01(inputs.handbrakeInput + Input::Held(Key::Space));
  return inputs;
}

void Driver::ChooseDirection(CarController& car, const Travel& travel) {
  const KVS_Inputs& asked = car.inputs;
  const bool braking = asked.brakeInput > kPressed && asked.throttleInput < kPressed && asked.handbrakeInput < kPressed;
  car.canGoReverseNow = travel.forwardSpeed < kTurnaroundSpeed;
  secondsBrakingAtRest = braking && car.canGoReverseNow ? secondsBrakingAtRest + Clock::kStep : 0;
  if (car.semiAutomaticGear) return;

  if (asked.throttleInput > kPressed) car.NGear = false;
  // On the throttle, a car rolling back at 3 m/s stays in reverse, and so brakes, until it is
  // slower than 0.6 m/s. Off the throttle, forward is taken only above 1.2 m/s.
  if (secondsBrakingAtRest > kReverseDelay) {
    car.direction = -1;
  } else if (travel.forwardSpeed > (asked.throttleInput > kPressed ? -kTurnaroundSpeed : 2 * kTurnaroundSpeed)) {
    car.direction = 1;
  }
}

void Driver::WorkPedals(CarController& car) {
  float throttle = car.inputs.throttleInput, brake = car.inputs.brakeInput;
  // In reverse the brake pedal drives and the throttle pedal brakes.
  if (car.direction < 0) {
    std::swap(throttle, brake);
  } else if (car.enableAutoSpeedHandler && car.inputs.handbrakeInput < kPressed) {
    throttle = std::max(throttle, cruiseControl.Throttle(car.autoSpeedHandlerSpeed, car.speed));
  }
  // This also holds back the cruise control: 0.8 with the brake at 0.5 leaves 0.4.
  car.throttleInput = throttle * (1 - brake);
  car.brakeInput = brake;
}

}  // namespace qv::car_parts
