/*
 * Builds a tailpipe as a child of the car, with smoke on the pipe itself and a flame, a light and
 * a flare below it, all handed to one exhaust component that gets the ranges for the smoke. The
 * flame's material is loaded by its resource name, so RegisterFlames must have run before the
 * first AddTailpipe.
 */
#include "content/cars/effects/tailpipes.h"

#include "content/sounds/engine_sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "packages/vehicle/vehicle_settings.h"
#include "vehicle_fx/exhaust/exhaust.h"
#include "vehicle_fx/exhaust/exhaust_flame.h"

namespace qv {
namespace {

void AddSmoke(Object& pipe, int index) {
  auto& smoke = pipe.Add<ParticleSystem>();
  // One pipe alone emits up to 28 puffs a second that last about 1.1 seconds, so some 31 are alive
  // at once. Raising either figure needs more room here.
  smoke.capacity = 32;
  // A seed for each pipe keeps a pair from puffing in unison.
  smoke.seed = 1 + index;
  // Rate, speed and size are left out, because KVS_Exhaust gets their ranges in AddTailpipe.
  smoke.emission = {.lifetime = 1.1f, .coneAngle = 14, .variation = 0.3f, .color = Color::Hex(0xDDE0E6, 0.42f)};
  smoke.sizeOverLife = {{0, 0.2f}, {0.3f, 0.6f}, {1, 1.2f}};
  smoke.alphaOverLife = {{0, 0.6f}, {0.1f, 1}, {0.45f, 0.45f}, {1, 0}};
  smoke.turbulence = {.strength = 0.25f, .frequency = 2, .scrollSpeed = 0.7f};
  // Below zero, so the smoke rises.
  smoke.gravity = -0.07f;
  smoke.drag = 1.6f;
}

ParticleSystem& AddOwnFlame(Object& pipe, int index) {
  auto& flame = pipe.AddChild("Flame").Add<ParticleSystem>();
  flame.capacity = 12;
  flame.seed = 1 + index;
  // Local particles move with the pipe; otherwise a fast car would leave its flame behind.
  flame.space = ParticleSystem::Space::Local;
  flame.emission = {.rate = 70, .lifetime = 0.09f, .speed = 2.4f, .size = 0.15f, .coneAngle = 7};
  flame.stretch = {.velocityScale = 0.08f, .lengthScale = 1.2f, .pivot = -0.5f};
  flame.material = Resources::Load<Material>(RealisticExhaustFlameVFX::FlameShaderResource);

  Object& glow = flame.Owner().AddChild("Flame Light", kForward * 0.1f);
  glow.Add<Light>().range = 2;
  auto& flare = glow.Add<LensFlare>();
  flare.brightness = 0;
  flare.radius = 0.25f;
  return flame;
}

}  // namespace

void RegisterFlames() {
  Resources::Add<Material>(RealisticExhaustFlameVFX::FlameShaderResource, [] {
    return Material{
        .blend = Blend::Additive, .order = 1, .shader = "flame", .floats = {{"_Intensity", 1}, {"_EdgePower", 1.5f}}};
  });
  // Each call adds the three paths to the settings again, so this should run once. The clips are
  // borrowed from the V8, which needs at least three short crackles.
  for (size_t take = 0; take < 3; ++take) {
    const std::string path = fmt::format("Sounds/ExhaustFlame{}", take + 1);
    Resources::Add<AudioClip>(path, [=] { return EngineClips::Of(EngineKind::V8, Seat::Outside).shortCrackles[take]; });
    VehicleSettings::Instance().exhaustFlameClips.push_back(path);
  }
}

KVS_Exhaust& AddTailpipe(Object& car, Vec3 mouth, int index, int pipes) {
  // Turned about, so that forward for the pipe and its children is backwards for the car.
  Object& pipe = car.AddChild("Exhaust", mouth, Euler(0, 180, 0));
  AddSmoke(pipe, index);
  auto& exhaust = pipe.Add<KVS_Exhaust>();
  exhaust.flame = AddOwnFlame(pipe, index);
  exhaust.flameColor = {1, 0.4f, 0.05f};
  exhaust.boostFlameColor = {0.1f, 0.5f, 1};
  // Two pipes emit 0.71 times as much each, so a pair smokes 1.41 times as much as a single pipe,
  // not twice. `pipes` must be at least 1.
  const float share = 1 / std::sqrt(float(pipes));
  exhaust.minEmission = 12 * share;
  exhaust.maxEmission = 28 * share;
  exhaust.minSize = 0.5f;
  exhaust.maxSize = 0.75f;
  exhaust.minSpeed = 0.8f;
  exhaust.maxSpeed = 2.2f;
  return exhaust;
}

}  // namespace qv
