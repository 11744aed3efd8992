/*
 * Builds and drives the flame of one tailpipe. The constructor hangs four particle layers and a
 * light on one holder below the anchor. Emit sprays the layers from a burst's numbers, with sparks
 * only for a backfire, and raises lightEnergy without brightening the light itself. FadeLight,
 * which has to run every frame, lowers that energy and writes it to the light. The random stream
 * is seeded from the index, so that two pipes do not flicker alike.
 */
#include "vehicle_fx/exhaust/flame_emitter.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"

namespace qv {
namespace {

// Energy 1 is gone after 1/12, about 0.083 seconds.
constexpr float kLightDecay = 12;  // per second
constexpr float kUsualWidth = 0.22f;

struct Palette {
  Color core, plume, halo, light;
};

constexpr Palette kBackfire{{0.78f, 0.9f, 1}, {1, 0.31f, 0.025f, 0.95f}, {1, 0.16f, 0.015f, 0.38f}, {1, 0.34f, 0.06f}};
constexpr Palette kBoost{{0.72f, 0.94f, 1}, {0.08f, 0.52f, 1, 0.95f}, {0.05f, 0.42f, 1, 0.42f}, {0.18f, 0.55f, 1}};

struct LayerDesign {
  const char* name;
  int capacity;
  int order;
  std::optional<ParticleSystem::Stretch> stretch;
  Curve sizeOverLife;
  Vec2 fade;  // its alpha at first, and at 0.55 of its life
};

ParticleSystem& AddLayer(Object& holder, const Material& material, LayerDesign design) {
  auto& layer = holder.AddChild(design.name).Add<ParticleSystem>();
  layer.capacity = design.capacity;
  layer.space = ParticleSystem::Space::Local;
  layer.stretch = design.stretch;
  layer.sizeOverLife = std::move(design.sizeOverLife);
  layer.alphaOverLife = {{0, design.fade.x}, {0.55f, design.fade.y}, {1, 0}};
  // Each layer gets its own copy of the material, since the next line shifts its order and a
  // shared one would shift for all four.
  layer.material = std::make_shared<Material>(material);
  layer.material->order += design.order;
  return layer;
}

// Halves go to the even number.
int Nearest(float value) { return int(std::nearbyint(value)); }

}  // namespace

FlameEmitter::FlameEmitter(Object& anchor, int index, const Material& material, float lightOffset)
    : random(4100 + 17 * index) {
  Object& holder = anchor.AddChild("Realistic Exhaust Flame VFX");
  core = AddLayer(holder, material,
                  {"White-Hot Core", 18, 1, {{0.04f, 1.1f, -0.5f}}, {{0, 0.45f}, {0.18f, 1}, {1, 0}}, {0.95f, 0.75f}});
  plume = AddLayer(holder, material,
                   {"Combustion Plume",
                    28,
                    0,
                    {{0.11f, 1.8f, -0.5f}},
                    {{0, 0.35f}, {0.22f, 1}, {0.7f, 0.62f}, {1, 0}},
                    {0.92f, 0.6f}});
  plume->turbulence = {.strength = 0.055f, .frequency = 12, .scrollSpeed = 2.5f};
  halo = AddLayer(holder, material, {"Ignition Halo", 8, 0, {}, {{0, 0.3f}, {0.3f, 1}, {1, 1.3f}}, {0.45f, 0}});
  sparks =
      AddLayer(holder, material, {"Hot Sparks", 24, 1, {{0.08f, 1.5f}}, {{0, 1}, {0.72f, 0.8f}, {1, 0}}, {1, 0.5f}});
  // Sparks live in world space and so stay behind as the car drives on; ThrowSparks must therefore
  // give them world positions and directions, unlike Spray.
  sparks->space = ParticleSystem::Space::World;
  sparks->gravity = 0.18f;
  flashLight = holder.AddChild("Exhaust Light Pulse", kForward * lightOffset).Add<Light>();
  flashLight->intensity = 0;
}

void FlameEmitter::Emit(const FlameBurst& burst) {
  if (!core) return;  // its pipe is gone
  const VisualTuning& tuning = burst.tuning;
  const Palette& palette = burst.boost ? kBoost : kBackfire;
  // Rounded and raised to at least one before the pulses multiply it: the plume at pressure 0.5
  // and density 1.05 gives 5.5 * 1.05 = 5.775, so 6, and two pulses give 12 at once.
  const auto count = [&](float share) { return std::max(Nearest(share * tuning.densityScale), 1) * burst.pulses; };
  const auto tinted = [&](Color color) { return ApplyTemperature(color, tuning.temperature, false); };

  Spray(*core, {.count = count(2),
                .color = ApplyTemperature(palette.core, tuning.temperature, true),
                .lifetime = Vec2(0.045f, 0.075f) * burst.duration,
                .size = Vec2(0.7f, 1) * burst.width * burst.coreWidthRatio,
                .speed = Vec2(3.7f, 5.5f) * burst.length,
                .spread = 0.1f * tuning.spreadScale * burst.width});
  // Length acts through speed: at duration 1 the fastest and longest-lived particle covers 7.2 *
  // 0.14, about 1.01 times burst.length.
  Spray(*plume, {.count = count(3 * burst.pressure + 4),
                 .color = tinted(palette.plume),
                 .lifetime = Vec2(0.075f, 0.14f) * burst.duration,
                 .size = Vec2(0.6f, 1) * burst.width,
                 .speed = Vec2(4.2f, 7.2f) * burst.length,
                 .spread = 0.2f * tuning.spreadScale * burst.width});
  // Lifetime and speed ignore the burst, which keeps the halo at the pipe's mouth: it moves
  // forward by at most 0.25 * 0.07, under 0.02 m.
  Spray(*halo, {.count = count(1),
                .color = tinted(palette.halo),
                .lifetime = {0.045f, 0.07f},
                .size = Vec2(1.1f, 1.55f) * burst.width,
                .speed = {0.05f, 0.25f},
                .spread = 0.055f * burst.width});
  if (!burst.boost) {
    // Full pressure with spark scale 1 and amount 0.65 gives 3.25, so 3 sparks a pulse; at
    // pressure 0.1 it is 0.325 and none fly.
    ThrowSparks(Nearest(burst.pressure * tuning.sparkScale * burst.sparkAmount * 5) * burst.pulses,
                burst.width / kUsualWidth);
  }
  flashLight->color = tinted(palette.light);
  // The larger value wins, so a weak burst cannot dim the flash of a strong one that is still
  // fading.
  lightEnergy = std::max(lightEnergy, (0.45f * burst.pressure + 0.55f) * tuning.lightScale);
}

void FlameEmitter::FadeLight(float intensity, float range, bool shines) {
  lightEnergy = MoveTowards(lightEnergy, 0, kLightDecay * Clock::Delta());
  if (!flashLight) return;
  flashLight->intensity = lightEnergy * intensity;
  flashLight->range = range;
  flashLight->SetEnabled(shines && lightEnergy > 0);
}

void FlameEmitter::Extinguish() {
  lightEnergy = 0;
  // The light and the layers hang on the same holder, so this one check covers them all.
  if (!flashLight) return;
  flashLight->intensity = 0;
  for (const auto& layer : {core, plume, halo, sparks}) layer->Clear();
}

void FlameEmitter::Spray(ParticleSystem& layer, const Jet& jet) {
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  // Each call draws afresh, so a particle's sideways drift does not depend on where it starts.
  const auto aside = [&] { return random.Range(-jet.spread, jet.spread); };
  for (int i = 0; i < jet.count; ++i) {
    layer.Emit({.position = {aside(), aside(), 0},
                .velocity = {6 * aside(), 6 * aside(), within(jet.speed)},
                .lifetime = within(jet.lifetime),
                .size = within(jet.size),
                .rotation = random.Range(0.f, 2 * kPi),
                .color = jet.color});
  }
}

// Scale changes only a spark's size, not its speed; at a burst width of 0.22 it is 1.
void FlameEmitter::ThrowSparks(int count, float scale) {
  const Object& pipe = sparks->Owner();
  for (int i = 0; i < count; ++i) {
    const Vec3 velocity{random.Range(-0.9f, 0.9f), random.Range(-0.5f, 0.85f), random.Range(2.2f, 5.2f)};
    sparks->Emit({.position = pipe.Position(),
                  .velocity = pipe.DirectionToWorld(velocity),
                  .lifetime = random.Range(0.1f, 0.22f),
                  .size = random.Range(0.012f, 0.026f) * scale,
                  .color = {1, random.Range(0.14f, 0.38f), 0.01f}});
  }
}

}  // namespace qv
