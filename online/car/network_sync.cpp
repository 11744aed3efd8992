/*
 * Keeps copies of moving objects in step with their owners. The owner's side samples its state and
 * writes it to the stream; a copy reads it into the same fields, brings the position forward by
 * the message's age, and pulls its body there on each physics step while DeadReckoning draws it. A
 * car also streams its controls, and stands aside when reports stop coming. Other objects coast on
 * at their last velocity and halt after a longer wait.
 */
#include "online/car/network_sync.h"

#include "engine/store/config.h"
#include "online/car/copy_fade.h"
#include "online/car/dead_reckoning.h"

namespace qv {
namespace {

constexpr float kFollowRate = 5;       // per second
constexpr float kJumpDistance = 10;    // m
constexpr float kFastest = 250;        // m/s: nothing is believed to be faster
constexpr float kFarthest = 1000'000;  // m
constexpr float kAbsentAfter = 1;      // s without a report: its owner may be gone, and is no obstacle

// Ends every stream. A position that is read is brought forward to this moment; false if there was none to believe.
bool SyncMotion(ViewStream& stream, const MessageInfo& info, Vec3& position, Quat& rotation, Vec3& velocity) {
  // Starts out infinitely far away when reading, so that a stream that brings no position fails
  // the distance test below.
  Vec3 told = stream.IsWriting() ? position : Vec3(INFINITY);
  // Both ends must sync these three in this order, after everything else.
  stream.Sync(told).Sync(rotation).Sync(velocity);
  // An unbelievable velocity is dropped, not cut to the limit. The position still counts but is
  // then not brought forward.
  if (glm::length(velocity) > kFastest) velocity = {};
  if (stream.IsWriting() || glm::length(told) > kFarthest) return false;
  // At 50 m/s, a message that is 0.1 s old puts the object 5 m further on.
  position = told + velocity * info.Lag();
  return true;
}

}  // namespace

// ---- A player's car

bool KVS_NetworkSync::IsCopy(const Object& car) {
  // A car without a network view, as outside a room, is no copy.
  const auto* view = car.Get<NetworkView>();
  return view && !view->IsMine();
}

// The one list of what a car streams, as pairs of streamed and own value with an optional range.
// It serves sampling, streaming and applying alike, so the three cannot drift apart. Its order is
// the order in the stream: an entry that is added, moved or removed must be so on both ends.
// Several ranges are reckoned from the car's stock values: a stock engine torque of 400 allows 1
// to 4000.
void KVS_NetworkSync::ForEachControl(auto&& visit) {
  CarController& car = *carController;
  const CarSpec& stock = car.stock;
  Controls& c = controls;
  visit(c.gasInput, car.throttleInput, 0, 1);
  visit(c.brakeInput, car.brakeInput, 0, 1);
  visit(c.steerInput, car.steerInput, -1, 1);
  visit(c.handbrakeInput, car.handbrakeInput, 0, 1);
  visit(c.boostInput, car.boostInput, 0, 1);
  visit(c.clutchInput, car.clutchInput, 0, 1);
  // The upper end is the last gear's index, so a car with six gears takes 0 to 5.
  visit(c.gear, car.currentGear, 0, int(car.gears.size()) - 1);
  visit(c.direction, car.direction, -1, 1);
  visit(c.changingGear, car.changingGear);
  visit(c.semiAutomaticGear, car.semiAutomaticGear);
  visit(c.engineRunning, car.engineRunning);
  visit(c.lowBeamHeadLightsOn, car.lowBeamHeadLightsOn);
  visit(c.highBeamHeadLightsOn, car.highBeamHeadLightsOn);
  visit(c.indicatorsOn, car.indicatorsOn, CarController::IndicatorsOn::Off, CarController::IndicatorsOn::All);
  // The car needs a wheel for each entry of `cambers`.
  for (size_t i = 0; i < c.cambers.size(); ++i) visit(c.cambers[i], car.Wheels()[i]->camber, -45, 45);
  visit(c._wheelTypeChoise, car._wheelTypeChoise, DrivenWheels(0), DrivenWheels::AWD);
  visit(c.canGoReverseNow, car.canGoReverseNow);
  visit(c.engineTorque, car.maxEngineTorque, 1, 10 * stock.maxEngineTorque);
  visit(c.brakeTorque, car.brakeTorque, 0, 10 * stock.brakeTorque);
  visit(c.minEngineRPM, car.minEngineRPM, stock.minEngineRPM / 2, 2 * stock.minEngineRPM);
  visit(c.maxEngineRPM, car.maxEngineRPM, 0.9f * stock.maxEngineRPM, 2 * stock.maxEngineRPM);
  visit(c.engineInertia, car.engineInertia, 0.01f, 2);
  visit(c.useRevLimiter, car.useRevLimiter);
  visit(c.useExhaustFlame, car.useExhaustFlame);
  visit(c.highspeedsteerAngle, car.highspeedsteerAngle, 1, 60);
  visit(c.highspeedsteerAngleAtspeed, car.highspeedsteerAngleAtspeed, 1, 1000);
  visit(c.antiRollFrontHorizontal, car.antiRollFrontHorizontal, 0, 40 * stock.mass);
  visit(c.antiRollRearHorizontal, car.antiRollRearHorizontal, 0, 40 * stock.mass);
  visit(c.antiRollVertical, car.antiRollVertical, 0, 40 * stock.mass);
  // The same limit as for velocities, in the unit of this field: 250 m/s is 900 km/h.
  visit(c.maxspeed, car.maxspeed, 10, kFastest * kKmhPerMetreSecond);
  visit(c.clutchInertia, car.clutchInertia, 0.01f, 2);
  visit(c.NGear, car.NGear);
  visit(c.launched, car.launched, 0, 1);
  visit(c.ABS, car.ABS);
  visit(c.TCS, car.TCS);
  visit(c.ESP, car.ESP);
  visit(c.steeringHelper, car.steeringHelper);
  visit(c.tractionHelper, car.tractionHelper);
  visit(c.applyCounterSteering, car.applyCounterSteering);
  visit(c.useNOS, car.useNOS);
  visit(c.useTurbo, car.useTurbo);
  visit(c.playHorn, car.playHorn);
  visit(c.lastEmoteID, car.lastEmoteID);
}

void KVS_NetworkSync::GetValues() {
  // The ranges are ignored here; they matter only in the stream.
  ForEachControl([](auto& streamed, const auto& own, auto...) { streamed = own; });
  correctPlayerPos = Owner().Position();
  correctPlayerRot = Owner().Rotation();
  currentVelocity = carController->rigid->Velocity();
}

void KVS_NetworkSync::OnSerializeView(ViewStream& stream, const MessageInfo& info) {
  if (stream.IsWriting()) GetValues();
  // The bounds are converted to the field's own type, and a control without a range is synced
  // without one.
  ForEachControl([&]<class T>(T& streamed, const T&, auto... range) { stream.Sync(streamed, T(range)...); });
  // The owner's side ends here too, since SyncMotion returns false when writing.
  if (!SyncMotion(stream, info, correctPlayerPos, correctPlayerRot, currentVelocity)) return;
  silence = 0;
  // Comes before the report to `drawing`, which StandAside made forget its last one. It therefore
  // starts anew at the reported place and does not slide there from the old one.
  if (std::exchange(isAbsent, false)) ComeBack();
  drawing->Report(correctPlayerPos, currentVelocity);
}

void KVS_NetworkSync::OnCreate() {
  carController = Owner().Get<CarController>();
  networkView = Owner().Get<NetworkView>();
  if (!carController || !networkView) return SetEnabled(false);
  drawing = Owner().GetOrAdd<DeadReckoning>();
  fade = Owner().GetOrAdd<CopyFade>();
}

// A car never changes hands, so who drives it is settled here, and the rules may take the wheel from its owner later.
void KVS_NetworkSync::OnStart() {
  carController->canControl = networkView->IsMine();
  carController->externalController = !networkView->IsMine();
  // Gives a copy its own pose to be pulled to until the first report arrives. Otherwise it would
  // be drawn towards whatever the fields held before.
  GetValues();
  Owner().name += std::to_string(networkView->ViewId());
}

void KVS_NetworkSync::OnStep() {
  if (networkView->IsMine()) return;
  silence += Clock::kStep;
  if (silence <= kAbsentAfter) {
    FollowOwner();
  } else if (!std::exchange(isAbsent, true)) {
    StandAside();
  }
  // The stream may carry 0 for the direction, which is taken as forwards.
  if (controls.direction == 0) controls.direction = 1;
  // Runs for an absent car as well, which is how the released pedals and the silenced horn from
  // StandAside reach it.
  ForEachControl([](const auto& streamed, auto& own, auto...) { own = streamed; });
}

void KVS_NetworkSync::FollowOwner() {
  Body& rigid = *carController->rigid;
  // The share of the gap that is closed in one step: a step of 0.02 s would close a tenth of it.
  const float share = Clock::kStep * kFollowRate;
  Vec3 position = Lerp(Owner().Position(), correctPlayerPos, share);
  // Measured after the step. With a share of a tenth, a gap of 11 m leaves 9.9 m and is glided
  // over, while 12 m leaves 10.8 m and is jumped.
  if (glm::distance(position, correctPlayerPos) > kJumpDistance) {
    // Its own speed was wrong too. Beyond this device's stretch of road it would otherwise fall ever faster.
    position = correctPlayerPos;
    rigid.SetVelocity(currentVelocity);
  }
  rigid.GlideTo(position, Lerp(Owner().Rotation(), correctPlayerRot, share));
}

// It stops where it was last drawn, as a shade that nothing can hit.
void KVS_NetworkSync::StandAside() {
  Body& rigid = *carController->rigid;
  // The same reckoning as in DeadReckoning, trail included, so the body stops under its picture.
  // After 1 s of silence at 20 m/s and a trail of 0.05 s, that is 19 m past the last report.
  const Vec3 reckoned = correctPlayerPos + currentVelocity * (silence - drawing->trail);
  rigid.SetVelocity({});
  rigid.SetAngularVelocity({});
  rigid.kinematic = true;
  rigid.detectsCollisions = false;
  Owner().SetPose({reckoned.x, Owner().Position().y, reckoned.z}, correctPlayerRot);
  drawing->Forget();
  controls.gasInput = controls.boostInput = controls.steerInput = 0;
  controls.playHorn = false;
  fade->SetPresent(false);
}

void KVS_NetworkSync::ComeBack() {
  Body& rigid = *carController->rigid;
  rigid.kinematic = false;
  rigid.detectsCollisions = true;
  // The body stood still while its owner drove on, so it is put at the reported place at once and
  // not pulled across the gap.
  Owner().SetPose(correctPlayerPos, correctPlayerRot);
  rigid.SetVelocity(currentVelocity);
  fade->SetPresent(true);
}

// ---- Anything else

void SmoothMovementSync::OnSerializeView(ViewStream& stream, const MessageInfo& info) {
  if (stream.IsWriting()) {
    networkPosition = Owner().Position();
    networkRotation = Owner().Rotation();
    networkVelocity = rb->Velocity();
  }
  if (!SyncMotion(stream, info, networkPosition, networkRotation, networkVelocity)) return;
  silence = 0;
  rb->SetVelocity(networkVelocity);
  drawing->Report(networkPosition, networkVelocity);
}

void SmoothMovementSync::OnCreate() {
  networkView = Owner().Get<NetworkView>();
  rb = Owner().Get<Body>();
  drawing = Owner().GetOrAdd<DeadReckoning>();
  // OnStep moves the target on between reports, so the body does not trail them as a car's copy
  // does.
  drawing->trail = 0;
  patience = Config::Get("rooms.timeout").As<float>();
}

// Starts from the object's present pose, so that one that is enabled again elsewhere is not pulled
// back to its old target.
void SmoothMovementSync::OnEnable() {
  networkPosition = Owner().Position();
  networkRotation = Owner().Rotation();
  networkVelocity = {};
}

void SmoothMovementSync::OnStep() {
  // Ownership is asked at each step. The owner's body is drawn where it really is.
  if (networkView->IsMine()) return drawing->Forget();
  silence += Clock::kStep;
  // After this long without a report the target stops, or it would run on for ever.
  if (silence > patience) networkVelocity = {};
  networkPosition += networkVelocity * Clock::kStep;
  const float share = smoothing * Clock::kStep;
  Vec3 position = Lerp(Owner().Position(), networkPosition, share);
  // Only the distance along z can cause a jump; a gap to the side or in height is glided over.
  if (std::abs(position.z - networkPosition.z) > teleportDistance) position = networkPosition;
  rb->GlideTo(position, Lerp(Owner().Rotation(), networkRotation, share));
}

void SmoothMovementSync::OnDisable() { drawing->Forget(); }

}  // namespace qv
