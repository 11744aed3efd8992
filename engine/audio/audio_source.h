#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/object.h"

namespace qv {

// Plays a clip at its object. It keeps its place in the clip by the real-time clock whether or not anyone is listening,
// so the game behaves alike with and without a sound device. Disabling it stops it.
class AudioSource : public Component {
 public:
  enum class Rolloff { Logarithmic, Linear };

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<MixerGroup> output;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool ignoresListenerPause = false;

  float spatialBlend = 0;  // 0 plain, 1 placed in the world
  float minDistance = 1;   // full volume within
  float maxDistance = 500;
  float dopplerLevel = 1;
  float spread = 0;  // degrees
  Rolloff rolloff = Rolloff::Logarithmic;

  // From the start. All that is played in one frame starts on one tick of the mixer.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  // On top of whatever is playing, with this source's settings.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
};

// The ears: the last one enabled hears.
class AudioListener : public Component {
 public:
  static AudioListener* Current();
};

}  // namespace qv
