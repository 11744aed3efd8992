#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "packages/vehicle/car_figures.h"
#include "packages/vehicle/car_wheel.h"
#include "packages/vehicle/kvs_inputs.h"

namespace qv {

class AudioClip;

// A drivable car, made by RigCar. It is the dashboard of the machine: every setting may be changed at any time, and the
// parts in parts/ act on it in the next physics step.
class CarController : public Component, public ContactListener {
 public:
  enum class IndicatorsOn { Off, Right, Left, All };
  enum class AudioType { OneSource, Off };

  struct Gear {
    float maxRatio = 1;
  };

  const CarSpec stock;
  const float stockWheelRadius;  // m, of the driven wheels for which the gears and brakes are laid out
  Ref<Body> rigid;
  Ref<CarWheel> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;

  // ---- Who drives

  // The scene's player car follows the keys and the touch controls while `canControl`; a car that nobody drives brakes.
  // With `externalController` the inputs below are left to whoever writes them.
  bool canControl = true;
  bool externalController = false;
  KVS_Inputs inputs;  // what the player asks for

  // What reaches the car. In reverse the player's pedals are swapped, so the throttle always drives.
  float throttleInput = 0;
  float brakeInput = 0;
  float steerInput = 0;
  float handbrakeInput = 0;
  float boostInput = 0;  // 0 unless nitro is burning
  float clutchInput = 0;

  bool enableAutoSpeedHandler = false;  // cruise control
  float autoSpeedHandlerSpeed = 0;      // km/h

  // ---- Engine

  bool engineRunning = true;
  float maxEngineTorque;  // N·m at the crank
  float maxEngineTorqueAtRPM;
  float minEngineRPM;
  float maxEngineRPM;
  float engineInertia = 0.12f;  // kg·m²
  bool useRevLimiter = true;    // bounces off the red line, where it would otherwise lean on it
  bool useTurbo;
  bool useExhaustFlame = true;
  float engineRPM = 0;

  bool useNOS = false;
  float NoS = 100;            // the tank, 0 to 100
  float NoSConsumption = 4;   // s to empty it
  float NoSRestoration = 12;  // s to fill it

  // ---- Transmission

  DrivenWheels _wheelTypeChoise;
  float maxspeed;  // km/h, with the stock ratios
  // Times what it reaches on its stock ratios and wheels, at which the engine is cut off however long the gearing. 0 is
  // none.
  float speedGovernor = 0;
  int totalGears;
  std::vector<Gear> gears;
  float finalRatio = 1;
  float gearShiftingDelay;     // s
  float clutchInertia = 0.1f;  // s that the clutch takes to bite

  bool semiAutomaticGear = false;  // never takes or leaves neutral or reverse by itself
  bool NGear = false;
  int currentGear = 0;  // 0 is first
  int direction = 1;    // -1 in reverse
  bool changingGear = false;
  bool canGoReverseNow = false;
  float launched = 0;  // 0 to 1: revs built up while held, which are spent on the getaway

  // ---- Chassis

  float brakeTorque;                       // N·m on each axle
  float baseSteerAngle = 40;               // degrees of lock at rest
  float highspeedsteerAngle = 10;          // and at speed
  float highspeedsteerAngleAtspeed = 120;  // km/h
  float steerAngle = 40;                   // the lock at the present speed
  float antiRollFrontHorizontal = 0;       // N per m of difference between left and right
  float antiRollRearHorizontal = 0;
  float antiRollVertical = 0;  // and between front and rear

  // The behaviour preset says how strongly each of these helps.
  bool ABS = true;
  bool TCS = true;
  bool ESP = true;
  bool steeringHelper = true;
  bool tractionHelper = true;
  bool applyCounterSteering = true;
  bool enableHighwayControls = false;  // steering moves the car across a road along +z; let go, it straightens

  // ---- Lights and sound

  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;
  IndicatorsOn indicatorsOn = IndicatorsOn::Off;
  bool playHorn = false;
  std::shared_ptr<AudioClip> hornClip;         // empty: the one in the settings
  AudioType audioType = AudioType::OneSource;  // Off for a car that brings an engine sound of its own
  bool isInteriorCamera = false;               // tyres are heard from inside
  int lastEmoteID = -1;                        // none

  // ---- Readings

  float speed = 0;  // km/h, never negative
  bool isGrounded = false;
  bool driftingNow = false;
  double lastCrashTime = -INFINITY;  // s of game time, when it last struck something

  Event<const Collision&, float> OnCrashed;  // with the closing speed in m/s

  CarController(const CarSpec& spec, float wheelRadius);
  ~CarController() override;

  // Front left, front right, rear left, rear right.
  std::array<CarWheel*, 4> Wheels() const { return {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel}; }

  void StartEngine() { engineRunning = true; }

  void KillEngine() { engineRunning = false; }

  // Lays the ratios out anew if `totalGears` has changed. The speed range of each gear always follows `maxspeed`.
  void InitGears();
  void GearShiftUp();
  void GearShiftDown();
  void ShiftToGear(int gear);

  // km/h at the red line, on the wheels that are on. The second is for ratios that are not fitted yet.
  float GearTopSpeed(int gear) const;
  float TopSpeedWith(float gearRatio, float finalDrive) const;

  // km/h by which the automatic gearbox times its changes out of a gear: its red line, but no further than the stock
  // gear's, so that a longer gear changes up where the stock one would and pulls less on the way, rather than saving
  // the car a change.
  float ShiftingSpeed(int gear) const;

  // km/h at which it settles when held flat out on level ground, on the wheels that are on: in one gear, where the red
  // line, the air or the governor stops it, and through the gears as the automatic gearbox takes them. The last is for
  // another engine: its greatest torque in N·m, and the `maxspeed` that it would set.
  float TopSpeedInGear(int gear, float gearRatio, float finalDrive) const;
  float TopSpeed() const;
  float TopSpeed(float engineTorque, float ratedTopSpeed) const;

  // km/h; infinite without a governor.
  float GovernedSpeed() const;

  // m: the mean of the driven wheels' radii.
  float DrivenWheelRadius() const;
  bool IsDriven(const CarWheel& wheel) const;

  void SetFrontCambers(float degrees);
  void SetRearCambers(float degrees);

  // A distance of 0 or less becomes 0.05.
  void SetFrontSuspensionsDistances(float distance);
  void SetRearSuspensionsDistances(float distance);

  // Puts the car there, at rest.
  void Transport(Vec3 position, Quat rotation);

  // Whether the indicators that are on are in the lit half of their blink.
  bool IndicatorsLit() const;

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 protected:
  NEEDS_WIRING(rigid, frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel)
  void OnStep() override;
  void OnUpdate() override;

 private:
  struct Parts;

  // An engine on wheels, held flat out.
  struct Trial {
    float engineTorque;   // N·m
    float ratedTopSpeed;  // km/h: the `maxspeed` that it sets
    float wheelRadius;    // m
    float governedSpeed;  // km/h
  };

  Trial AsItIs(float engineTorque, float ratedTopSpeed) const;
  float GovernedSpeed(float engineTorque, float ratedTopSpeed) const;
  float RedLineSpeed(const Trial& trial, float overallRatio) const;
  float ShiftingSpeed(const Trial& trial, int gear, float overallRatio) const;
  float SurplusPull(const Trial& trial, float overallRatio, bool canChangeUp, float kmh) const;

  std::unique_ptr<Parts> parts;
};

}  // namespace qv
