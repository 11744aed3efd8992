#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"

namespace qv {

class AudioClip;
class AudioSource;
class Light;
class QZ_GamePlayHandler;
class QZ_TrafficPooling;
struct MixerGroup;

// One car of the traffic. It keeps its lane at a pace that follows the player's, slows for the car ahead, changes lane
// now and then, and leaves the road after a crash. Its template gives it a body and a box collider.
//
// Its speeds are what it pushes towards. Against its drag it settles at a third of that in m/s: 50 is 60 km/h.
class QZ_TrafficCar : public Component, public ContactListener {
 public:
  enum class ChangingLines { Straight, Right, Left };
  enum class SignalsOn { Off, Right, Left, All };

  std::vector<Ref<Object>> wheelModels;

  // Only their intensities are set, 0 to 1, for the model to show. A signal's side is the sign of its local x.
  std::vector<Ref<Light>> headLights;
  std::vector<Ref<Light>> brakeLights;
  std::vector<Ref<Light>> signalLights;

  Ref<BoxCollider> bodyCollider;  // the first in its children, unless set
  float maximumSpeed = 10;
  float laneChangeProtectionTime = 8;  // seconds before it may change lane

  // Metres of free lane that it needs: ahead of it to be put on the road, and beside it to move over.
  float headway = 0;  // three of its lengths, if that is more
  float minFrontDistanceRequiredForTurning = 4;
  float minRearDistanceRequiredForTurning = 4;

  std::shared_ptr<AudioClip> engineSound;
  std::shared_ptr<MixerGroup> audioMixerGroup;  // that of the vehicles, unless set

  Ref<BoxCollider> triggerCollider;  // the room it needs: itself and its headway
  Ref<Object> vehicleFrontPoint;
  Ref<Object> vehicleRearPoint;
  int currentLine = 0;
  ChangingLines changingLines = ChangingLines::Straight;
  float playerCarSpeed = 20;  // km/h
  float spawnProtection = 0;  // seconds since it was placed
  bool immobilized = false;
  bool headlightsOn = false;
  bool isControlledByNetwork = false;

  // Makes a body glide over the road: level, at one height, and against drag.
  static void SetUpBody(Body& body);

  static BoxCollider& CreateTriggerVolume(Object& car, const BoxCollider& body, int layer, float headway = 0);

  // Starts afresh, where it has just been put.
  void OnReAligned();

  // A car that followed its copy on another device drives by itself from now on.
  void TakeControl();

  bool isOnOpposideRoad() const;
  bool isTwoWayMode() const;
  bool CanTurnLeft() const;
  bool CanTurnRight() const;

  bool IsTurningLeftAllowed() const { return !nearVehicleLeftSideExists; }

  bool IsTurningRightAllowed() const { return !nearVehicleRightSideExists; }

  // The speed at which it keeps its distance from a fast player.
  float GetCurrentMaxSpeed() const;

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;

 private:
  void ApplyRacingProperties();
  void CreateSounds();
  Object& CreatePointAmong(const std::vector<Ref<Light>>& lights, std::string name);
  void AssignLayers();

  void UpdateSignals();
  void UpdateLights();
  void SpinWheels();
  void ConsiderLaneChange();
  void ChangeLines();

  void CheckVehiclesNearby();
  int LaneAimedAt() const;
  void UpdateMaximumSpeed();
  void RollToHalt();
  void RollToHaltHere();
  void FollowAgain();
  void FollowStream(bool follow);
  void Drive();
  void FollowLane();
  void MoveOver(int direction, bool wayIsClear);
  void KeepLane();
  void RollTemperament();

  Ref<QZ_GamePlayHandler> gamePlayHandler;
  Ref<QZ_TrafficPooling> trafficPooling;
  Ref<Body> rigid;
  Ref<AudioSource> hornMobilizedSoundSource;

  float _maximumSpeed = 10;       // the template's
  float maximumSpeedEdited = 10;  // rolled for this placement
  float desiredSpeed = 0;
  float speedGapFactor = 2;
  float slowDownDelay = 0;
  float slowDownTimer = 0;
  float steeringAngle = 0;  // the yaw it turns towards
  bool isVehicleTurning = false;

  float frontVehicleDistance = 0;
  bool nearVehicleLeftSideExists = false;
  bool nearVehicleRightSideExists = false;

  int laneChangeFirst = -1;  // seconds; -1 once it is past
  int laneChangeRepeatRate = 0;
  float timeElapsedForLaneChange = 0;

  float immobilizedTime = 0;

  SignalsOn signalsOn = SignalsOn::Off;
  float signalTimer = 0;
  bool brakingOn = false;
  float wheelRotation = 0;
};

}  // namespace qv
