/*
 * Builds an object with three particle clouds and a Blast component that runs them. When the
 * object starts, Blast empties every cloud at once, plays the sound, waits and destroys the object
 * with all its children. The clouds are found by search, so a further one needs no change in
 * Blast.
 */
#include "content/scenes/explosion.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace qv {
namespace {

// Sets off every particle system below it, once.
class Blast : public Component {
 protected:
  void OnStart() override { StartRoutine(Burn()); }

 private:
  Routine Burn() {
    // A burst of the full capacity, 32 particles for each cloud built here.
    for (ParticleSystem* cloud : Owner().GetAllInChildren<ParticleSystem>()) cloud->Burst(cloud->capacity);
    AudioSource::PlayAtPoint(SoundNamed("Explosion"), Owner().Position(), MixerNamed("Vehicle"));
    // Must outlast the longest lifetime, the smoke's 3 seconds, or particles would vanish in
    // mid-air.
    co_await Seconds(4);
    Owner().Destroy();
  }
};

ParticleSystem& AddCloud(Object& root, std::string name, Blend blend, ParticleSystem::Emission emission) {
  // The rotation points the cloud's forward axis straight up, and the offset lifts its source 0.7
  // off the ground.
  auto& cloud = root.AddChild(std::move(name), kUp * 0.7f, LookRotation(kUp, kForward)).Add<ParticleSystem>();
  cloud.capacity = 32;
  cloud.emission = emission;
  cloud.material = std::make_shared<Material>(Material{.shading = Shading::Unlit, .blend = blend});
  return cloud;
}

void BuildExplosion(Object& root) {
  auto& smoke =
      AddCloud(root, "Smoke", Blend::Alpha,
               {.lifetime = 3, .speed = 5, .size = 2.2f, .coneAngle = 60, .color = Color::Hex(0x2A2624, 0.7f)});
  // Smoke swells from 0.4 to 1.8 of its size while its slightly negative gravity lets it rise; the
  // sparks below have gravity 1 and fall.
  smoke.sizeOverLife = {{0, 0.4f}, {1, 1.8f}};
  smoke.drag = 1.5f;
  smoke.gravity = -0.15f;

  auto& fire =
      AddCloud(root, "Fire", Blend::Additive,
               {.lifetime = 0.8f, .speed = 8, .size = 1.7f, .coneAngle = 85, .color = Color::Hex(0xFF6A14, 0.4f)});
  fire.sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 1.2f}};
  fire.drag = 3;

  auto& sparks =
      AddCloud(root, "Sparks", Blend::Additive,
               {.lifetime = 1.3f, .speed = 15, .size = 0.1f, .coneAngle = 75, .color = Color::Hex(0xFFD070)});
  sparks.stretch = {.velocityScale = 0.05f};
  sparks.gravity = 1;
  root.Add<Blast>();
}

}  // namespace

Template Explosion() { return {"Explosion", BuildExplosion}; }

}  // namespace qv
