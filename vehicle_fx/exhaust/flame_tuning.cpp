/*
 * Looks up how a profile and an engine character each change a flame, merges the two, and shifts
 * colours by the merged temperature. Scales multiply, so 1 is neutral, while temperatures add, so
 * 0 is.
 */
#include "vehicle_fx/exhaust/flame_tuning.h"

#include "engine/core/math.h"

namespace qv {

VisualTuning GetProfileTuning(FlameProfile profile) {
  switch (profile) {
    // Density, sparks and light are 0 and stay so whatever engine they are multiplied with.
    case FlameProfile::Off: return {1, 1, 1, 0, 0, 0, 1, 0};
    case FlameProfile::Stock: return {0.56f, 0.52f, 0.78f, 0.55f, 0.05f, 0.35f, 0.65f, -0.22f};
    case FlameProfile::Sport: return {0.78f, 0.72f, 0.9f, 0.75f, 0.35f, 0.65f, 0.82f, -0.08f};
    case FlameProfile::RaceTrack: return {0.88f, 1.08f, 0.82f, 1.05f, 0.75f, 1.05f, 0.75f, 0.12f};
    case FlameProfile::TunedAggressive: return {1.18f, 1.25f, 1.14f, 1.35f, 1.65f, 1.25f, 1.35f, -0.05f};
    // ExoticHypercar lands here, with every scale at 1 and temperature 0.
    default: return {};
  }
}

VisualTuning GetEngineTuning(EngineCharacter character) {
  switch (character) {
    case EngineCharacter::Turbocharged: return {0.98f, 1.05f, 1, 1.05f, 0.75f, 1.05f, 0.9f, 0.14f};
    case EngineCharacter::TurboAntiLag: return {1.08f, 1.12f, 1.05f, 1.2f, 1.65f, 1.25f, 1.35f, 0.22f};
    case EngineCharacter::Rotary: return {0.9f, 1.12f, 1.12f, 1.05f, 1.35f, 0.9f, 1.15f, -0.08f};
    case EngineCharacter::ClassicCarbureted: return {0.94f, 0.7f, 1.08f, 0.8f, 0.35f, 0.55f, 1.15f, -0.3f};
    case EngineCharacter::MuscleV8: return {1.16f, 0.76f, 1.05f, 1.1f, 0.8f, 0.85f, 1.3f, -0.2f};
    default: return {};
  }
}

VisualTuning GetCombinedVisualTuning(FlameProfile profile, EngineCharacter character) {
  const VisualTuning a = GetProfileTuning(profile), b = GetEngineTuning(character);
  // Stock with ClassicCarbureted gives a width of 0.56 * 0.94, about 0.53, and a temperature of
  // -0.22 - 0.3 = -0.52. The clamp keeps the blend in ApplyTemperature from passing its target.
  return {a.widthScale * b.widthScale,       a.lengthScale * b.lengthScale,
          a.lifetimeScale * b.lifetimeScale, a.densityScale * b.densityScale,
          a.sparkScale * b.sparkScale,       a.lightScale * b.lightScale,
          a.spreadScale * b.spreadScale,     std::clamp(a.temperature + b.temperature, -1.f, 1.f)};
}

Color ApplyTemperature(Color source, float temperature, bool core) {
  const Color hot = core ? Color{0.68f, 0.94f, 1} : Color{0.04f, 0.46f, 1};
  const Color cold = core ? Color{1, 0.82f, 0.52f} : Color{1, 0.18f, 0.012f};
  // At -0.52 the colour goes 52% of the way to cold; at 0 it stays as it is. The source's alpha is
  // put back so that a faint halo remains faint.
  return Lerp(source, temperature > 0 ? hot : cold, std::abs(temperature)).WithAlpha(source.a);
}

}  // namespace qv
