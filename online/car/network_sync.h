#pragma once

#include <array>

#include "packages/rooms/network_view.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

class CopyFade;
class DeadReckoning;

// Streams a player's car to its copies, and drives a copy by that stream. A copy whose stream has stopped for a second
// stands aside, fades out and lets everything through, until the stream comes back. A car that no room made switches it
// off.
class KVS_NetworkSync : public Component, public ViewObserver {
 public:
  // Whether that car is another player's.
  static bool IsCopy(const Object& car);

  void OnSerializeView(ViewStream& stream, const MessageInfo& info) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;

 private:
  // The controller's part of the stream, in its order.
  struct Controls {
    float gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput;
    int gear, direction;
    bool changingGear, semiAutomaticGear, engineRunning, lowBeamHeadLightsOn, highBeamHeadLightsOn;
    CarController::IndicatorsOn indicatorsOn;
    std::array<float, 4> cambers;
    DrivenWheels _wheelTypeChoise;
    bool canGoReverseNow;
    float engineTorque, brakeTorque, minEngineRPM, maxEngineRPM, engineInertia;
    bool useRevLimiter, useExhaustFlame;
    float highspeedsteerAngle, highspeedsteerAngleAtspeed;
    float antiRollFrontHorizontal, antiRollRearHorizontal, antiRollVertical, maxspeed, clutchInertia;
    bool NGear;
    float launched;
    bool ABS, TCS, ESP, steeringHelper, tractionHelper, applyCounterSteering, useNOS, useTurbo, playHorn;
    int lastEmoteID;
  };

  // Calls `visit(streamed, the controller's)` for each of them, with the least and the most that a number may be.
  void ForEachControl(auto&& visit);
  void GetValues();
  void FollowOwner();
  void StandAside();
  void ComeBack();

  Ref<CarController> carController;
  Ref<NetworkView> networkView;
  Ref<DeadReckoning> drawing;
  Ref<CopyFade> fade;
  Controls controls{};
  Vec3 correctPlayerPos{0};
  Quat correctPlayerRot;
  Vec3 currentVelocity{0};
  float silence = 0;  // s since the last report
  bool isAbsent = false;
};

// The same for what is not a player's car: only its pose and velocity. A copy is pulled along the course of the last
// report, so that it drives on through a silence, as the room's traffic must while a master who has gone is given up.
class SmoothMovementSync : public Component, public ViewObserver {
 public:
  float smoothing = 5;         // per second
  float teleportDistance = 5;  // m along the road

  void OnSerializeView(ViewStream& stream, const MessageInfo& info) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  Ref<NetworkView> networkView;
  Ref<Body> rb;
  Ref<DeadReckoning> drawing;
  Vec3 networkPosition{0};
  Quat networkRotation;
  Vec3 networkVelocity{0};
  float patience = 0;  // s of silence after which the controller has been given up
  float silence = 0;   // s since the last report
};

}  // namespace qv
