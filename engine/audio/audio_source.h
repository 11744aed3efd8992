#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/reverb_preset.h"
#include "engine/scene/object.h"

namespace qv {

// What the way to the listener does to a sound. Any number of sources may share one.
struct AudioFilter {
  float highPassCutoff = 0;  // Hz
  float echoDelay = 20;      // ms
  float echoWetMix = 0;
  float echoDecayRatio = 0.5f;
};

// Plays a clip at its object. It keeps its place in the clip by the real-time clock whether or not anyone is listening,
// so the game behaves alike with and without a sound device. Disabling it stops it.
class AudioSource : public Component {
 public:
  enum class Rolloff { Logarithmic, Linear };

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<MixerGroup> output;
  std::shared_ptr<AudioFilter> filter;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  bool ignoresListenerPause = false;

  float spatialBlend = 0;   // 0 plain, 1 placed in the world
  float minDistance = 1;    // full volume within
  float maxDistance = 500;  // silent beyond
  float dopplerLevel = 1;
  float spread = 0;  // degrees; at 180 it comes from all around
  Rolloff rolloff = Rolloff::Logarithmic;

  ~AudioSource() override;

  // Plays a clip once, from a source that goes when it has finished.
  static void PlayAtPoint(std::shared_ptr<AudioClip> clip, Vec3 point, std::shared_ptr<MixerGroup> output = {},
                          float volume = 1);

  // From the start, for at most that long. All that is played in one frame starts on one tick of the mixer.
  void Play(float seconds = INFINITY);
  void Stop();
  void Pause();
  void Resume();

  bool IsPlaying() const { return !paused && !playbacks.empty(); }

  bool IsPaused() const { return paused; }

  // On top of whatever is playing, with this source's settings.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class SoundStage;

  struct Playback {
    uint64_t id;
    std::shared_ptr<AudioClip> clip;
    float length;
    float volumeScale;
    float timeLeft;
    bool oneShot;
    float position = 0;  // seconds into the clip
  };

  // How fast the listener is drawing away, with jumps of either left out. Both calls are made once a frame, in order.
  class Recession {
   public:
    float Track(float newDistance);  // m/s

    // What is suddenly taken far away dies down, where it would otherwise be cut off.
    float Linger(float attenuation);

   private:
    std::array<float, 3> recent{};
    float distance = 0;
    float speed = 0;
    float heard = 0;
    long frame = -2;
  };

  void Begin(std::shared_ptr<AudioClip> begun, float volumeScale, float seconds, bool oneShot);
  void Advance(float seconds);

  std::vector<Playback> playbacks;
  Recession recession;
  bool paused = false;
  bool listed = false;
};

// The ears: the last one enabled hears.
class AudioListener : public Component {
 public:
  static AudioListener* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// While the listener is near, all that is placed in the world reverberates.
class AudioReverbZone : public Component {
 public:
  ReverbPreset preset = ReverbPreset::Room;
  float minDistance = 10;  // in full within
  float maxDistance = 15;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qv
