/*
 * A car entering the trigger hides the whole prop and flings its chunks away from the point of the
 * hit; a routine later puts them back and makes the prop whole again. From the hit until that last
 * step hasBroken is set, so further cars start no second routine. The chunks are reused, from
 * poses recorded at the start.
 */
#include "gameplay/props/smashable_object.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

constexpr float kAbsenceSeconds = 5;  // after the pieces have gone

Vec3 InsideUnitSphere() {
  for (;;) {
    // Points of the cube that lie outside the sphere are drawn again, which leaves the rest evenly
    // spread.
    const Vec3 point{Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
    if (glm::length(point) <= 1) return point;
  }
}

}  // namespace

void SmashableObject_new::OnTriggerEnter(Collider& other) {
  const auto* car = other.Owner().GetInParents<CarController>();
  if (hasBroken || !car) return;
  DestructObject(other.Owner().Position());
  if (car->canControl) OnObjectSmashed.Raise();
}

void SmashableObject_new::OnStart() {
  if (auto* body = Owner().Get<Body>()) body->kinematic = body->continuous = true;
  // Recorded before HideChunks, which moves the chunks to these poses by the same index.
  for (const Object* chunk : chunks) chunksData.push_back({chunk->Position(), chunk->Rotation()});
  HideChunks();
  for (Object* effect : effects) effect->SetActive(false);
}

void SmashableObject_new::DestructObject(Vec3 hitPoint) {
  SetWhole(false);
  if (const auto& sounds = BreakableAudioManager::instance) sounds->PlayBreakSound(breakType, Owner().Position());
  for (Object* effect : effects) effect->SetActive(true);
  for (Object* chunk : chunks) Fling(*chunk, hitPoint);
  OnObjectDestructed.Raise();
  StartRoutine(HideChunksAndReset());
}

void SmashableObject_new::Fling(Object& chunk, Vec3 hitPoint) const {
  auto* body = chunk.Get<Body>();
  if (!body) return chunk.SetActive(true);
  body->kinematic = false;
  body->usesGravity = body->continuous = true;
  chunk.SetActive(true);
  body->AddImpulse(NormalizedOrZero(chunk.Position() - hitPoint) * explosionForceToAdd);
  // Angular momentum over inertia gives a speed: 20 over an inertia of 4 is at most 5 rad/s. It is
  // worked out in the chunk's own axes, hence the turn to world.
  body->SetAngularVelocity(chunk.DirectionToWorld(InsideUnitSphere() * ChunksRotation / body->Inertia()));
}

void SmashableObject_new::SetWhole(bool whole) {
  hasBroken = !whole;
  Ref(Owner().Get<MeshRenderer>())->SetEnabled(whole);
  Ref(Owner().Get<Collider>())->SetEnabled(whole);
}

void SmashableObject_new::HideChunks() {
  for (size_t i = 0; i < chunks.size(); ++i) {
    if (auto* body = chunks[i]->Get<Body>()) {
      // Stopped, so that the next break does not begin with the motion of this one.
      body->SetVelocity({});
      body->SetAngularVelocity({});
      body->kinematic = true;
    }
    chunks[i]->SetActive(false);
    chunks[i]->SetPose(chunksData[i].position, chunksData[i].rotation);
  }
}

Routine SmashableObject_new::HideChunksAndReset() {
  co_await Seconds(waitTimeBeforeRemoval);
  HideChunks();
  co_await Seconds(kAbsenceSeconds);
  SetWhole(true);
  OnObjectRespawned.Raise();
}

}  // namespace qv
