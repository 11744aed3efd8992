#pragma once

#include "packages/engine_sound/muffler_crackle.h"

namespace qv {

// The same crackles as heard from outside and from inside, clip for clip.
struct CracklePair {
  Ref<MufflerCrackle> exterior;
  Ref<MufflerCrackle> interior;

  explicit operator bool() const { return exterior && interior; }
};

bool CanPlayPair(const CracklePair& pair);

// Plays each crackle for both seats at once and mutes one, so that changing the view never shifts it in time.
class CracklePlayer {
 public:
  // Makes its two sources below `car`, after the pattern of this pair.
  CracklePlayer(Object& car, const CracklePair& pattern);

  void PlayRandomPair(const CracklePair& pair, float normalizedRPM, float volumeScale);
  void StopPair();
  void UpdateCameraMix();

 private:
  Ref<AudioSource> exteriorAudio;
  Ref<AudioSource> interiorAudio;
  Ref<Object> interiorSound;  // active while the camera is in the cabin
};

}  // namespace qv
