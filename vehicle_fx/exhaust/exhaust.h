#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace qv {

class AudioSource;
class CarController;
class LensFlare;
class Light;
class ParticleSystem;

// From this much boost on, the exhaust burns blue.
inline constexpr float kFlamingBoost = 0.75f;

// One tailpipe, facing the way the gas leaves, beside the particle system of its smoke. It has a simple flame of its
// own, which a backfire controller may take over.
class KVS_Exhaust : public Component {
 public:
  Ref<ParticleSystem> flame;  // optional; it needs a light below it
  Color flameColor{1, 0, 0, 1};
  Color boostFlameColor{0, 0, 1, 1};
  float flareBrightness = 1;
  bool previewFlames = false;  // burns all the time
  bool externallyControlledBackfire = false;

  // The smoke, off the throttle and on it.
  float minEmission = 5, maxEmission = 50;  // puffs a second
  float minSize = 2.5f, maxSize = 5;
  float minSpeed = 0.5f, maxSpeed = 5;

  // Only with `externallyControlledBackfire`.
  void EmitExternalFlame(Color color, float lifetime, float size, int count);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Smoke();
  void Flame();
  bool ShouldBurn() const;
  void PlayFlameSound();
  void Glare();
  Routine DouseLight(float seconds);

  Ref<CarController> carController;
  Ref<ParticleSystem> particle;
  Ref<Light> flameLight;
  Ref<LensFlare> lensFlare;
  Ref<AudioSource> flameSource;
  RandomStream random;
  RoutineHandle dousing;
  float flameTime = 0;  // seconds that it has burnt since the throttle was lifted
};

}  // namespace qv
