/*
 * Runs the physics from three frame events: objects are put at their true poses before the steps,
 * a step moves the bodies, and afterwards they are shown at the frame's progress. Changes to
 * shapes are caught up with late: `shapesPending` makes CurrentSpace sync first, while a step
 * syncs regardless. `groundChanged` remembers that solid shapes have moved or gone, until the next
 * step wakes all bodies for it.
 */
#include "engine/physics/internal/simulation.h"

#include "engine/scene/frame.h"

namespace qv {
namespace {

constexpr int kMostSlices = 6;

}  // namespace

Simulation::Simulation() {
  Frame().beforeSteps.Subscribe(*this, [this] { BeforeSteps(); });
  Frame().simulate.Subscribe(*this, [this] { Step(); });
  Frame().afterSteps.Subscribe(*this, [this](float frameProgress) { AfterSteps(frameProgress); });
}

void Simulation::Add(Motion& motion) {
  motion.Restart();
  motions.push_back(&motion);
  // The colliders below leave whatever they were on, so that the next sync can attach them to this
  // body.
  motion.body.Owner().Walk([this](Object& object) {
    object.ForEach<Collider>([this](Collider& collider) { Shape::Of(collider).Withdraw(space.World()); });
  });
  shapesPending = true;
}

// Withdraw takes the shape off `motion.shapes`, so the loop empties that list from the back. The
// body must count as disabled by the next sync, or its shapes would join it again.
void Simulation::Remove(Motion& motion) {
  std::erase(motions, &motion);
  while (!motion.shapes.empty()) motion.shapes.back()->Withdraw(space.World());
  shapesPending = true;
}

void Simulation::Add(Shape& shape) {
  shape.serial = ++shapesAdded;
  shapes.push_back(&shape);
  shapesPending = true;
}

void Simulation::Remove(Shape& shape) {
  // Asked before Withdraw, after which InWorld is false.
  groundChanged = groundChanged || (shape.InWorld() && !shape.isTrigger);
  std::erase(shapes, &shape);
  shape.Withdraw(space.World());
}

void Simulation::SetLayersCollide(int a, int b, bool collide) {
  space.SetLayersCollide(a, b, collide);
  // Bullet asks the layer filter when a pair forms, not later, so the shapes are taken out to meet
  // afresh.
  for (Shape* shape : shapes) shape->Withdraw(space.World());
  shapesPending = true;
}

Space& Simulation::CurrentSpace() {
  if (shapesPending) SyncShapes();
  return space;
}

void Simulation::BeforeSteps() {
  for (Motion* motion : motions) {
    motion->AdoptObjectPose();
    motion->ShowTruePose();
  }
  progress = 1;
  shapesPending = true;
}

void Simulation::Step() {
  SyncShapes();
  // Read after the sync, so that ground it finds moved wakes the bodies in this same step.
  const bool wakeAll = std::exchange(groundChanged, false);
  for (Motion* motion : motions) {
    if (wakeAll) motion->Wake();
    motion->BeginStep();
    if (!motion->wheels.empty() && motion->Moves()) wheelSolver.Step(*motion, space);
  }

  // The step is cut where a continuous body hits something, so that the contact is solved before it is through.
  float left = Clock::kStep;
  for (int slice = 1; left > 0; ++slice) {
    contacts.Resolve(space);
    // The last slice takes all the time left without looking for impacts, which ends the loop even
    // if the earlier ones were cut to nothing.
    const float seconds = slice < kMostSlices ? SecondsUntilImpact(left) : left;
    for (Motion* motion : motions) motion->Advance(seconds);
    MoveShapes();
    left -= seconds;
  }

  for (Motion* motion : motions) motion->EndStep();
  contacts.Report();
}

void Simulation::AfterSteps(float frameProgress) {
  progress = frameProgress;
  for (Motion* motion : motions) {
    motion->AdoptObjectPose();
    motion->ShowInterpolated(progress);
  }
}

void Simulation::SyncShapes() {
  shapesPending = false;
  for (Motion* motion : motions) motion->AdoptObjectPose();
  for (Shape* shape : shapes) {
    if (shape->Sync(space.World()) && !shape->isTrigger) groundChanged = true;
  }
  MoveShapes();
}

void Simulation::MoveShapes() {
  for (Motion* motion : motions) {
    for (Shape* shape : motion->shapes) shape->FollowBody(space.World());
  }
}

float Simulation::SecondsUntilImpact(float seconds) {
  float topSpeed = 0;
  for (const Motion* motion : motions) topSpeed = std::max(topSpeed, glm::length(motion->velocity));
  for (const Motion* motion : motions) {
    if (!motion->body.continuous || !motion->Moves()) continue;
    for (Shape* shape : motion->shapes) {
      // Each result is the limit for the next shape, so the earliest impact wins.
      if (shape->InWorld() && !shape->isTrigger) seconds = space.TimeToImpact(*shape, seconds, topSpeed);
    }
  }
  return seconds;
}

}  // namespace qv
