/*
 * Runs one frame as a fixed sequence of phases, with the world's own passes and the routines in
 * between. Game time is advanced first and then paid out in steps of equal length, and what is
 * left over waits in StepDebt for the next frame.
 */
#include "engine/scene/frame.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace qv {
namespace {

using Moment = RoutineScheduler::Moment;

struct StepDebt {
  double seconds = 0;  // of game time that no step has covered yet
};

// Components answer for their own failures; this catches those of callbacks that belong to none.
void Attempt(std::string_view what, auto&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Log::Error("[Frame] {}: {}", what, failure.what());
  }
}

void RunSteps(World& world, FramePhases& phases) {
  double& debt = Service<StepDebt>().seconds;
  debt += Clock::Delta();
  Attempt("physics", [&] { phases.beforeSteps.Raise(); });
  // If a step were 0.02 s, a debt of 0.05 would run two and carry 0.01 over, half a step. The
  // scale is read again each round, so a step that sets it to 0 ends the loop and the debt is
  // kept.
  for (; debt >= Clock::kStep && Clock::Scale() > 0; debt -= Clock::kStep) {
    world.RunSteps();
    Attempt("physics", [&] { phases.simulate.Raise(); });
  }
  // With the scale at 0 the debt may still exceed a step, hence the clamp.
  Attempt("physics", [&] { phases.afterSteps.Raise(Clamp01(float(debt / Clock::kStep))); });
}

}  // namespace

FramePhases& Frame() { return Service<FramePhases>(); }

void RunFrame(double realSeconds) {
  World& world = Service<World>();
  RoutineScheduler& routines = Service<RoutineScheduler>();
  FramePhases& phases = Frame();

  Clock::Advance(realSeconds);
  phases.input.Raise();
  Attempt("pointers", [&] { phases.pointers.Raise(); });
  Attempt("callbacks", [&] { phases.callbacks.Raise(); });
  Attempt("scene load", [&] { world.RunLoads(); });
  world.RunStarts();
  RunSteps(world, phases);
  world.RunUpdates();
  routines.Resume(Moment::Update);
  Attempt("tweens", [&] { phases.tweens.Raise(); });
  world.RunLateUpdates();
  Attempt("presenting", [&] { phases.present.Raise(); });
  Attempt("drawing", [&] { phases.draw.Raise(); });
  routines.Resume(Moment::EndOfFrame);
  // Comes last but for saving, so that what is doomed during the frame lasts through its drawing
  // and end-of-frame routines.
  world.DestroyDoomed();
  phases.save.Raise();
}

}  // namespace qv
