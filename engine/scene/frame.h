#pragma once

#include "engine/core/event.h"

namespace qv {

// The moments of a frame at which services do their work, in the order they come.
struct FramePhases {
  Event<> input;      // the queue becomes this frame's touches and keys
  Event<> pointers;   // the interface answers them
  Event<> callbacks;  // rooms and the web deliver what has arrived
  // Scene loads; pending starts.
  Event<> beforeSteps;
  Event<> simulate;         // in each physics step, after the components' OnStep
  Event<float> afterSteps;  // with how far the frame is into the next step, 0 to 1
  // OnUpdate; routines.
  Event<> tweens;
  // OnLateUpdate.
  Event<> present;  // all has its place for this frame: sound and particles follow
  Event<> draw;
  // End-of-frame routines; destruction.
  Event<> save;
};

FramePhases& Frame();

void RunFrame(double realSeconds);

}  // namespace qv
