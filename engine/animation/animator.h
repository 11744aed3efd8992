#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/object.h"

namespace qv {

// Values that follow curves over time, and calls made at set moments. Times are seconds from its beginning.
struct Animation {
  struct Track {
    Curve curve;
    std::function<void(float)> apply;
  };

  struct Cue {
    float time;
    std::function<void()> call;
  };

  float duration = 1;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;  // in rising time
};

// Plays one of its named states at a time, in game time, while enabled. One that does not loop stays on its last pose.
class Animator : public Component {
 public:
  std::map<std::string, Animation, std::less<>> states;
  std::string defaultState;  // begins whenever the animator is enabled

  // Rewinds to the state's beginning. Nothing moves until the next frame, or Update.
  void Play(std::string_view state);

  // Moves on by that much, poses the tracks and calls the cues that have come up.
  void Update(float seconds);

  bool IsPlaying() const { return playing != nullptr; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void PoseAt(float moment) const;
  bool CallDueCues();

  const Animation* playing = nullptr;
  float time = 0;
  size_t nextCue = 0;
  int take = 0;  // counts the plays, to notice one made by a cue
};

}  // namespace qv
