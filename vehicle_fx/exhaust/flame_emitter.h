#pragma once

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "vehicle_fx/exhaust/flame_tuning.h"

namespace qv {

class Light;
class ParticleSystem;
struct Material;

// One flame, worked out for its car.
struct FlameBurst {
  VisualTuning tuning;
  bool boost;      // blue, and without sparks
  float pressure;  // 0 to 1
  float duration;  // 1 for an ordinary flame
  float width;     // m
  float length;
  float coreWidthRatio;
  float sparkAmount;
  int pulses;
};

// The flame at one tailpipe: four layers of particles and a flash of light.
class FlameEmitter {
 public:
  // `index` tells the emitters of one car apart, each of which repeats a pattern of its own.
  FlameEmitter(Object& anchor, int index, const Material& material, float lightOffset);

  void Emit(const FlameBurst& burst);
  void FadeLight(float intensity, float range, bool shines);
  void Extinguish();

 private:
  // A layer's particles, each value drawn between the two.
  struct Jet {
    int count;
    Color color;
    Vec2 lifetime;
    Vec2 size;
    Vec2 speed;
    float spread;
  };

  void Spray(ParticleSystem& layer, const Jet& jet);
  void ThrowSparks(int count, float scale);

  Ref<ParticleSystem> core, plume, halo, sparks;
  Ref<Light> flashLight;
  RandomStream random;
  float lightEnergy = 0;
};

}  // namespace qv
