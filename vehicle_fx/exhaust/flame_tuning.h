#pragma once

#include "engine/core/color.h"

namespace qv {

// How strong an exhaust is, and what kind of engine is behind it.
enum class FlameProfile { Off, Stock, Sport, ExoticHypercar, RaceTrack, TunedAggressive };
enum class EngineCharacter {
  Neutral,
  NaturallyAspirated,
  Turbocharged,
  TurboAntiLag,
  Rotary,
  ClassicCarbureted,
  MuscleV8
};

// What either does to the look of a flame.
struct VisualTuning {
  float widthScale = 1;
  float lengthScale = 1;
  float lifetimeScale = 1;
  float densityScale = 1;
  float sparkScale = 1;
  float lightScale = 1;
  float spreadScale = 1;
  float temperature = 0;  // -1 colder and orange, to 1 hotter and blue
};

VisualTuning GetProfileTuning(FlameProfile profile);
VisualTuning GetEngineTuning(EngineCharacter character);
VisualTuning GetCombinedVisualTuning(FlameProfile profile, EngineCharacter character);

Color ApplyTemperature(Color source, float temperature, bool core);

}  // namespace qv
