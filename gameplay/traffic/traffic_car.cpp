/*
 * Drives one traffic car, or shows a copy of a car that another device drives. In each physics
 * step a driven car measures the road around it, adjusts the speed it pushes towards, then moves
 * and steers; the frame update handles lights, horn, wheels and the wish to change lane. That wish
 * is kept in changingLines and carried out by FollowLane. A crash sets immobilized, which replaces
 * driving by a timed roll to a halt. Cars are reused, so OnReAligned must undo what the last trip
 * left, after the car has its new pose.
 */
#include "gameplay/traffic/traffic_car.h"

#include "app/layers.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "online/car/network_sync.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/highway/highway_properties.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/vehicle_audio.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

namespace {

constexpr float SLOW_DOWN_DELAY_MIN = 3;
constexpr float SLOW_DOWN_DELAY_MAX = 6;
// Share of the remaining difference that is shed per second: from 100 towards 60, the speed first
// falls by 2 per second.
constexpr float SLOW_DOWN_RATE = 0.05f;
// Drive closes half of the gap to the desired speed d per second, while a drag of 1 takes off the
// whole speed v per second. They balance where 0.5 (d - v) = v, which is v = d / 3.
constexpr float kSettledShare = 1.f / 3;  // of the speed it pushes towards, against its drag
constexpr float kChasedFromSpeed = 100;   // km/h of the player

// Free road ahead, in metres.
constexpr float kStoppingGap = 10;
constexpr float kBrakingGap = 25;
constexpr float kOpenRoad = 50;
constexpr float kSameLaneWidth = 2;

constexpr float laneChangeProtectionTimeDefault = 8;
constexpr float kLaneChangeYaw = 5;
constexpr float kLaneTolerance = 0.2f;
constexpr float kSteeringRate = 2;  // per second

// Seconds.
constexpr float kSpawnProtectionTime = 0.5f;
constexpr float kSolidAfterCrash = 3;
constexpr float kOnRoadAfterCrash = 3.5f;
constexpr float kCrashedCopyGrace = 1;  // for its master's word that it is gone

constexpr float kNetworkWheelSpeed = 60;
constexpr float kSpeedInRace = 30;
constexpr float kSpeedInSharedTraffic = 60;

// Takes its ends in either order, because an oncoming car's front has the smaller z.
bool IsPointInBetween(float point, float a, float b) { return point >= std::min(a, b) && point <= std::max(a, b); }

int RollLaneChangeRepeatRate() { return Random().Range(7, 40); }

void FadeLights(const std::vector<Ref<Light>>& lights, float intensity) {
  for (const auto& light : lights) light->intensity = Lerp(light->intensity, intensity, 10 * Clock::Delta());
}

}  // namespace

void QZ_TrafficCar::OnReAligned() {
  // RollToHalt switches collisions off before the car is hidden, so a reused car needs them back.
  rigid->detectsCollisions = true;
  rigid->WakeUp();
  rigid->SetAngularVelocity({});
  immobilized = false;
  immobilizedTime = 0;
  spawnProtection = 0;

  timeElapsedForLaneChange = 0;
  laneChangeRepeatRate = RollLaneChangeRepeatRate();
  signalsOn = SignalsOn::Off;
  changingLines = ChangingLines::Straight;
  // The side of the road is read from the position and the velocity below from the heading, so the
  // pose has to be set before this method runs.
  steeringAngle = isOnOpposideRoad() ? 180 : 0;

  RollTemperament();
  slowDownTimer = 0;
  maximumSpeedEdited = Random().Range(_maximumSpeed, 1.5f * _maximumSpeed);
  // Needs the speedGapFactor and the speed rolled just above. With a roll of 60, a factor of 2 and
  // the player at 180, GetCurrentMaxSpeed gives 180 - 2 * 40 = 100, and the car starts out with
  // 80.
  maximumSpeed = isOnOpposideRoad() ? maximumSpeedEdited : 0.8f * GetCurrentMaxSpeed();

  // It joins at its pace: put down at rest, it would bring all that follow to a halt.
  rigid->SetVelocity(Owner().Forward() * maximumSpeed * kSettledShare);
}

bool QZ_TrafficCar::isOnOpposideRoad() const { return gamePlayHandler->IsOncomingSide(Owner().Position().x); }

bool QZ_TrafficCar::isTwoWayMode() const {
  return gamePlayHandler->trafficMode == QZ_GamePlayHandler::TrafficMode::TwoWay;
}

bool QZ_TrafficCar::CanTurnLeft() const {
  // Left is as the driver sees it, so an oncoming car counts upwards. With four lanes, two-way
  // traffic lets lane 3 go left but not lane 2, which borders the oncoming side; one-way traffic
  // may go down to lane 0.
  const int half = int(trafficPooling->lines.size()) / 2;
  if (isOnOpposideRoad()) return currentLine < half - 1;
  return currentLine > (isTwoWayMode() ? half : 0);
}

bool QZ_TrafficCar::CanTurnRight() const {
  return isOnOpposideRoad() ? currentLine > 0 : currentLine < int(trafficPooling->lines.size()) - 1;
}

float QZ_TrafficCar::GetCurrentMaxSpeed() const {
  // The slower the car's own roll, the further it stays below the player's speed; from a roll of
  // 100 up, the gap is a fixed 10 times the factor. The result is at least the car's own roll.
  const float gap = maximumSpeedEdited < kChasedFromSpeed ? kChasedFromSpeed - maximumSpeedEdited : 10;
  return std::max(playerCarSpeed - speedGapFactor * gap, maximumSpeedEdited);
}

// A copy is crashed here by this device's own car alone, which its master learns of only later: till then the copy
// would stand in the car's way where the master last said, heavier than any car.
void QZ_TrafficCar::OnCollisionEnter(const Collision& collision) {
  // Overlaps in the first half second after a placement do not count as crashes.
  if (immobilized || spawnProtection < kSpawnProtectionTime) return;
  const CarController* player = VehicleScene::Instance().activePlayerVehicle;
  if (isControlledByNetwork && (!player || collision.other.Owner().GetInParents<CarController>() != player)) return;
  immobilized = true;
  signalsOn = SignalsOn::All;
  if (isControlledByNetwork) FollowStream(false);
}

// ---- Setting up

void QZ_TrafficCar::OnCreate() {
  gamePlayHandler = QZ_GamePlayHandler::Instance();
  trafficPooling = QZ_TrafficPooling::Instance();
  _maximumSpeed = maximumSpeed;
  RollTemperament();
  headlightsOn = gamePlayHandler && gamePlayHandler->NeedsHeadlights();
  for (Light* light : Owner().GetAllInChildren<Light>()) light->litLayers = 0;

  rigid = Owner().Get<Body>();
  SetUpBody(*rigid);
  if (!bodyCollider) bodyCollider = Owner().GetInChildren<BoxCollider>();
  CreateSounds();
  vehicleFrontPoint = CreatePointAmong(headLights, "Front Point");
  vehicleRearPoint = CreatePointAmong(brakeLights, "Rear Point");
  AssignLayers();
  // Comes after AssignLayers, which would otherwise overwrite the volume's own layer, and after
  // bodyCollider is found, as the volume is measured from it.
  triggerCollider = CreateTriggerVolume(Owner(), *bodyCollider, Layer::TrafficCarVolume, headway);
}

void QZ_TrafficCar::TakeControl() {
  if (!std::exchange(isControlledByNetwork, false)) return;
  ApplyRacingProperties();
  // A crashed copy had stopped following, hence the switch back on. Its immobilized state and
  // timer are kept, so RollToHalt goes on from where the copy was.
  FollowStream(true);  // which streams it now
}

// Shown again, a copy is wherever its master has put it.
void QZ_TrafficCar::OnEnable() {
  if (isControlledByNetwork && immobilized) FollowAgain();
}

// A race's cars are never placed afresh, so the pace that they settle at is set here too.
void QZ_TrafficCar::ApplyRacingProperties() {
  if (!Rooms().InRoom()) return;
  // _maximumSpeed changes too, so that later placements roll from it: in shared traffic between 60
  // and 90.
  maximumSpeed = _maximumSpeed = QZ_GamePlayHandler::IsOnlineRacing() ? kSpeedInRace : kSpeedInSharedTraffic;
  maximumSpeedEdited = std::max(maximumSpeedEdited, maximumSpeed);
}

void QZ_TrafficCar::OnStart() {
  isControlledByNetwork = Rooms().InRoom() && !Rooms().IsMaster();
  if (!isControlledByNetwork) ApplyRacingProperties();
  laneChangeFirst = Random().Range(10, 45);
  laneChangeRepeatRate = RollLaneChangeRepeatRate();
}

void QZ_TrafficCar::RollTemperament() {
  speedGapFactor = Random().Range(1.5f, 2.5f);
  slowDownDelay = Random().Range(SLOW_DOWN_DELAY_MIN, SLOW_DOWN_DELAY_MAX);
}

void QZ_TrafficCar::SetUpBody(Body& body) {
  // kSettledShare is worked out from this drag, and Drive offsets the angular one; the two must
  // change together with them.
  body.drag = 1;
  body.angularDrag = 4;
  body.maxAngularVelocity = 2.5f;
  body.frozen = Body::kPositionY | Body::kRotationX | Body::kRotationZ;
}

BoxCollider& QZ_TrafficCar::CreateTriggerVolume(Object& car, const BoxCollider& body, int layer, float headway) {
  const float ahead = std::max(3 * body.size.z, headway);
  const Template volume{"TriggerVolume", [&](Object& root) {
                          root.SetLayer(layer);
                          root.SetPose(body.WorldBounds().Centre(), body.Owner().Rotation());
                          root.SetLocalScale(body.Owner().LocalScale());
                          // The box starts at the body's rear and ends `ahead` beyond its front,
                          // so it grows by `ahead` and its centre shifts by half of that. A
                          // centred body 4 m long without headway gets 12 m ahead: a box of 16 m,
                          // from -2 to 14.
                          const Vec3 centre{body.centre.x, 0, body.centre.z + ahead / 2};
                          const Vec3 size{1.5f * body.size.x, body.size.y, body.size.z + ahead};
                          root.Add<BoxCollider>(centre, size).isTrigger = true;
                        }};
  return *Instantiate(volume, car).Get<BoxCollider>();
}

void QZ_TrafficCar::CreateSounds() {
  AudioSource& engineSoundSource = NewAudioSource(
      Owner(), "Engine Sound", {.clip = engineSound, .minDistance = 10, .maxDistance = 40, .loop = true});
  hornMobilizedSoundSource = NewAudioSource(Owner(), "Horn for Mobilized Car Audio Source",
                                            {.clip = Resources::Load<AudioClip>("CarHorn"),
                                             .minDistance = 10,
                                             .maxDistance = 30,
                                             .volume = 0.3f,
                                             .loop = true});
  hornMobilizedSoundSource->pitch = 0.9f;
  if (audioMixerGroup) engineSoundSource.output = hornMobilizedSoundSource->output = audioMixerGroup;
  // The pool hides and shows the car again and again, and the engine has to be heard after each
  // showing.
  engineSoundSource.playOnEnable = true;
  engineSoundSource.Play();
}

Object& QZ_TrafficCar::CreatePointAmong(const std::vector<Ref<Light>>& lights, std::string name) {
  Object& point = Owner().AddChild(std::move(name));
  // Without lights the point stays where AddChild leaves it, and distances to other cars are
  // measured from there.
  if (lights.empty()) return point;
  Vec3 mean{0};
  for (const auto& light : lights) mean += light->Owner().Position() / float(lights.size());
  point.SetPosition({mean.x, 0.3f, mean.z});
  return point;
}

void QZ_TrafficCar::AssignLayers() {
  const int layer = QZ_PelaxoProperties::Instance()->TrafficLayerNumber();
  Owner().Walk([layer](Object& part) {
    if (part.name != "Flares Collider") part.SetLayer(layer);
  });
}

// ---- Every frame

void QZ_TrafficCar::OnUpdate() {
  UpdateSignals();
  UpdateLights();
  SpinWheels();
  spawnProtection += Clock::Delta();
  if (!isControlledByNetwork) ConsiderLaneChange();
}

void QZ_TrafficCar::UpdateSignals() {
  signalTimer += Clock::Delta();
  // Lit for the first half of each second. While signals are off the timer runs on past 1, so a
  // signal that is switched on later begins with one dark frame, then a full flash.
  const bool flashing = signalTimer < 0.5f;
  if (signalsOn != SignalsOn::Off && signalTimer >= 1) signalTimer = 0;

  for (const auto& light : signalLights) {
    const SignalsOn side = light->Owner().LocalPosition().x < 0 ? SignalsOn::Left : SignalsOn::Right;
    light->intensity = flashing && (signalsOn == side || signalsOn == SignalsOn::All) ? 1 : 0;
  }

  const bool honking = flashing && signalsOn == SignalsOn::All;
  // Acts on changes alone, so that the horn is not started anew in every frame of a flash.
  if (honking == hornMobilizedSoundSource->IsPlaying()) return;
  if (honking) {
    hornMobilizedSoundSource->Play();
  } else {
    hornMobilizedSoundSource->Stop();
  }
}

void QZ_TrafficCar::UpdateLights() {
  const float tailGlow = headlightsOn ? 0.3f : 0;
  FadeLights(headLights, 0);
  FadeLights(brakeLights, brakingOn ? 1 : tailGlow);
}

void QZ_TrafficCar::SpinWheels() {
  // A copy does not run Drive, which would set this, so its wheels turn at a fixed rate.
  if (isControlledByNetwork) desiredSpeed = kNetworkWheelSpeed;
  for (const auto& wheel : wheelModels) {
    wheelRotation = Repeat(wheelRotation + desiredSpeed * 20 * Clock::Delta(), 360);
    wheel->SetLocalRotation(AngleAxis(wheelRotation, kRight));
  }
}

void QZ_TrafficCar::ConsiderLaneChange() {
  // Time also counts during the protection, so a change may be due the moment that ends.
  timeElapsedForLaneChange += Clock::Delta();
  if (laneChangeProtectionTime > 0) laneChangeProtectionTime -= Clock::Delta();
  if (laneChangeProtectionTime > 0) return;

  // Whichever wait is shorter comes first. With 10 for the first and 30 for the repeat, changes
  // fall due after 10 s and then every 30 s; with 30 and 12, the repeat fires at 12 s and resets
  // the clock, so the first wait is not reached.
  if (laneChangeFirst != -1 && timeElapsedForLaneChange >= float(laneChangeFirst)) {
    laneChangeFirst = -1;
  } else if (timeElapsedForLaneChange < float(laneChangeRepeatRate)) {
    return;
  }
  timeElapsedForLaneChange = 0;
  ChangeLines();
}

void QZ_TrafficCar::ChangeLines() {
  if (changingLines != ChangingLines::Straight || Rooms().InRoom()) return;
  // The side is picked without a look at the lanes; where there is none on that side, FollowLane
  // drops the wish and the protection starts over.
  changingLines = Random().Range(0, 2) == 0 ? ChangingLines::Left : ChangingLines::Right;
}

// ---- Every physics step

void QZ_TrafficCar::OnStep() {
  if (isControlledByNetwork) {
    // The stream moves a copy, except after a crash on this device, when it rolls out by itself.
    if (immobilized) RollToHaltHere();
    return;
  }
  // Comes first, as the brake lights, Drive and FollowLane use its findings. Drive in turn works
  // with the steering that FollowLane left in the step before.
  CheckVehiclesNearby();
  UpdateMaximumSpeed();
  brakingOn = frontVehicleDistance < kBrakingGap;
  if (immobilized) {
    RollToHalt();
  } else {
    Drive();
    FollowLane();
  }
}

void QZ_TrafficCar::CheckVehiclesNearby() {
  nearVehicleLeftSideExists = nearVehicleRightSideExists = false;
  // Open road is also the limit of sight: a car further ahead changes nothing, and Drive then uses
  // the full speed.
  frontVehicleDistance = kOpenRoad;
  const bool oncoming = isOnOpposideRoad();
  const Vec3 front = vehicleFrontPoint->Position();
  const Vec3 rear = vehicleRearPoint->Position();
  // With the front at z 100, the rear at 96 and 4 m required each way, points from 92 to 104 are
  // alongside.
  const auto isAlongside = [&](Vec3 point) {
    return IsPointInBetween(point.z, front.z + minFrontDistanceRequiredForTurning,
                            rear.z - minRearDistanceRequiredForTurning);
  };

  // The list holds this car too. Its rear is not ahead of its front, so it yields no gap, and the
  // test against `this` below keeps its own target lane from blocking it.
  for (const auto& other : trafficPooling->_trafficCars) {
    if (!other->Owner().ActiveSelf()) continue;
    const Vec3 otherFront = other->vehicleFrontPoint->Position();
    const Vec3 otherRear = other->vehicleRearPoint->Position();

    const float gap = oncoming ? front.z - otherRear.z : otherRear.z - front.z;
    if (gap > 0 && std::abs(otherFront.x - front.x) <= kSameLaneWidth) {
      frontVehicleDistance = std::min(frontVehicleDistance, gap);
    }

    // One that is on its way into the next lane counts too, or two would meet there from either side.
    const bool inNextLane = !oncoming && (std::abs(other->currentLine - currentLine) == 1 ||
                                          (other != this && std::abs(other->LaneAimedAt() - currentLine) == 1));
    if (inNextLane && (isAlongside(otherFront) || isAlongside(otherRear))) {
      (otherRear.x > rear.x ? nearVehicleRightSideExists : nearVehicleLeftSideExists) = true;
    }
  }
}

int QZ_TrafficCar::LaneAimedAt() const {
  // A car that merely signals, waiting for room, still counts for its present lane alone.
  return currentLine + (isVehicleTurning ? (changingLines == ChangingLines::Left ? -1 : 1) : 0);
}

void QZ_TrafficCar::UpdateMaximumSpeed() {
  const bool chased = playerCarSpeed >= kChasedFromSpeed && !isOnOpposideRoad();
  const float target = chased ? GetCurrentMaxSpeed() : maximumSpeedEdited;
  // Speeding up starts at once, slowing down only after the target has stayed lower for
  // slowDownDelay seconds, so a brief dip of the player's speed goes unnoticed.
  if (target >= maximumSpeed) {
    slowDownTimer = 0;
    maximumSpeed = Lerp(maximumSpeed, target, (chased ? 0.1f : 0.2f) * Clock::kStep);
  } else {
    slowDownTimer += Clock::kStep;
    if (slowDownTimer >= slowDownDelay) maximumSpeed = Lerp(maximumSpeed, target, SLOW_DOWN_RATE * Clock::kStep);
  }
}

void QZ_TrafficCar::RollToHalt() {
  // Turns the wheels only; the body is no longer pushed and its drag stops it.
  desiredSpeed = Lerp(desiredSpeed, 0.f, Clock::kStep);
  immobilizedTime += Clock::kStep;
  if (immobilizedTime >= kSolidAfterCrash) {
    // For its last half second the wreck can be driven through. Its frozen height keeps it from
    // sinking into the road meanwhile.
    rigid->detectsCollisions = false;
    rigid->WakeUp();
  }
  if (immobilizedTime < kOnRoadAfterCrash) return;
  TrafficModeNetworkView* room = TrafficModeNetworkView::instance;
  room&& Rooms().IsMaster() ? room->DisableTrafficvehicle(Owner()) : Owner().SetActive(false);
}

// As its master's car does, but then it follows that again, for the master has the last word.
void QZ_TrafficCar::RollToHaltHere() {
  immobilizedTime += Clock::kStep;
  if (immobilizedTime >= kSolidAfterCrash) rigid->detectsCollisions = false;
  // That is 4.5 s after the crash. If the copy is hidden and shown again earlier, OnEnable does
  // the same.
  if (immobilizedTime >= kOnRoadAfterCrash + kCrashedCopyGrace) FollowAgain();
}

void QZ_TrafficCar::FollowAgain() {
  immobilized = false;
  immobilizedTime = 0;
  signalsOn = SignalsOn::Off;
  rigid->detectsCollisions = true;
  FollowStream(true);
}

void QZ_TrafficCar::FollowStream(bool follow) {
  if (auto* sync = Owner().Get<SmoothMovementSync>()) sync->SetEnabled(follow);
}

void QZ_TrafficCar::Drive() {
  // Full speed from 50 m of free road, none at 10 m or less: a gap of 30 m gives half.
  desiredSpeed = maximumSpeed * InverseLerp(kStoppingGap, kOpenRoad, frontVehicleDistance);
  const Vec3 forward = Owner().Forward();
  Vec3 velocity = Slerp(rigid->Velocity(), forward * desiredSpeed, 0.5f * Clock::kStep);
  // Outside a lane change, a knock or the remains of a turn would otherwise carry the car sideways
  // out of its lane.
  if (!isVehicleTurning) velocity.x = 0;
  rigid->SetVelocity(velocity);

  // The body turns by its own spin, since a rotation that is set would be a jump, and make the car judder.
  const float turnToGo = DeltaAngle(Degrees(std::atan2(forward.x, forward.z)), steeringAngle);
  // The last factor makes up for what angular drag takes within the step: with a drag of 4 and a
  // step of 0.02 s it is 1.08. With 5 degrees to go, the car turns at about 10 degrees per second,
  // slowing as it lines up.
  rigid->SetAngularVelocity(kUp * Radians(turnToGo) * kSteeringRate * (1 + rigid->angularDrag * Clock::kStep));
}

void QZ_TrafficCar::FollowLane() {
  const bool oncoming = isOnOpposideRoad();
  steeringAngle = oncoming ? 180 : 0;
  isVehicleTurning = false;
  // An oncoming car goes on to KeepLane in every step, which clears any wish and renews the
  // protection, so it does not change lanes.
  if (!oncoming && changingLines == ChangingLines::Straight) return;

  if (!oncoming && changingLines == ChangingLines::Left && CanTurnLeft()) {
    MoveOver(-1, IsTurningLeftAllowed());
  } else if (!oncoming && changingLines == ChangingLines::Right && CanTurnRight()) {
    MoveOver(1, IsTurningRightAllowed());
  } else {
    KeepLane();
  }
}

// `direction` is -1 for the lane to the left and 1 for that to the right.
void QZ_TrafficCar::MoveOver(int direction, bool wayIsClear) {
  const float laneX = trafficPooling->lines[currentLine + direction]->Position().x;
  // What is left to go, positive on either side until the lane is reached: moving right from x 0
  // to 3.5, the car has arrived at about 3.3. Until then currentLine stays the old lane. The
  // caller must have checked that the lane exists, as it is used as an index.
  if ((laneX - Owner().Position().x) * float(direction) <= kLaneTolerance) {
    currentLine += direction;
    KeepLane();
    return;
  }
  signalsOn = direction < 0 ? SignalsOn::Left : SignalsOn::Right;
  // If the way is blocked, the car goes straight on with its signal flashing, and tries again at
  // the next step.
  isVehicleTurning = wayIsClear;
  if (wayIsClear) steeringAngle = kLaneChangeYaw * float(direction);
}

void QZ_TrafficCar::KeepLane() {
  changingLines = ChangingLines::Straight;
  signalsOn = SignalsOn::Off;
  laneChangeProtectionTime = laneChangeProtectionTimeDefault;
}

}  // namespace qv
