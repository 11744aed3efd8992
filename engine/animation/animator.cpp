/*
 * Moves the playing state's time on each frame, poses its tracks and then calls the cues that have
 * come up. A cue may itself call Play, which raises the take, and CallDueCues reports that so
 * Update leaves the new state alone.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"

namespace qv {

void Animator::Play(std::string_view state) {
  const auto found = states.find(state);
  if (found == states.end()) {
    Log::Error("[Animator] {} has no state \"{}\"", Owner().Path(), state);
    return;
  }
  playing = &found->second;
  time = 0;
  nextCue = 0;
  ++take;
}

void Animator::Update(float seconds) {
  if (!playing) return;
  time += seconds;
  // A long frame may span several rounds: at 2.5 with a duration of 1, two are finished, cues
  // included, and 0.5 remains. A duration of zero would never leave this loop, hence the check.
  while (playing->loops && playing->duration > 0 && time >= playing->duration) {
    if (!CallDueCues()) return;
    time -= playing->duration;
    nextCue = 0;
  }
  PoseAt(std::min(time, playing->duration));
  // The cues go first, so a state they have just started is not cleared here.
  if (CallDueCues() && time >= playing->duration) playing = nullptr;
}

void Animator::OnEnable() {
  if (defaultState.empty()) return;
  Play(defaultState);
  PoseAt(0);
}

void Animator::OnUpdate() { Update(Clock::Delta()); }

void Animator::PoseAt(float moment) const {
  if (!playing) return;
  for (const Animation::Track& track : playing->tracks) track.apply(track.curve(moment));
}

// False when a cue has taken the animator elsewhere.
bool Animator::CallDueCues() {
  const int thisTake = take;
  while (take == thisTake && nextCue < playing->cues.size() && playing->cues[nextCue].time <= time) {
    playing->cues[nextCue++].call();
  }
  return take == thisTake;
}

}  // namespace qv
