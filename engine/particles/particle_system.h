#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace qv {

// Smoke, sparks and flames: a fixed pool of camera-facing quads, moving in game time, drawn in one call.
class ParticleSystem : public Component, private Drawable {
 public:
  enum class Space { World, Local };

  struct Particle {
    Vec3 position;  // in the system's space
    Vec3 velocity;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;  // radians
    Color color = kWhite;
  };

  // What it gives off by itself, along its object's forward axis.
  struct Emission {
    bool enabled = false;
    float rate = 10;  // per second
    float lifetime = 1;
    float speed = 1;
    float size = 1;
    float coneAngle = 15;  // degrees
    float radius = 0;
    float variation = 0.2f;  // of lifetime, speed and size
    Color color = kWhite;
  };

  // Drawn along its motion, lengthScale × size + velocityScale × speed long.
  struct Stretch {
    float velocityScale = 0;
    float lengthScale = 1;
    float pivot = 0;  // in lengths: at -0.5 it reaches forward from the particle, at 0.5 it trails behind
  };

  struct Turbulence {
    float strength = 0;
    float frequency = 1;
    float scrollSpeed = 0;
  };

  int capacity = 64;
  Space space = Space::World;
  Emission emission;
  std::optional<Stretch> stretch;
  Turbulence turbulence;
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0, 1}, {1, 0}};
  float gravity = 0;  // in g
  float drag = 0;
  uint64_t seed = 1;
  std::shared_ptr<Material> material;  // without a texture a particle is a soft disc

  void Emit(const Particle& particle);  // dropped when the pool is full
  void Burst(int count);                // as `emission` describes them
  void Clear();
  int LiveCount() const;

  // Moves every particle that lives in world space, when the world itself is moved.
  static void ShiftAll(Vec3 offset);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Live : Particle {
    float age = 0;
  };

  Bounds BoundsIn(const View& view) const override;
  int DrawOrder() const override;
  void Draw(const View& view) override;
  const Material* QuadMaterial() const override;
  void AddQuads(const View& view) override;

  void Advance(float seconds);
  void Move(Live& particle, Vec3 pull, float seconds) const;
  Particle Invent();
  Mat4 ToEyeSpace(const View& view) const;

  std::vector<Live> particles;
  std::optional<RandomStream> random;  // from `seed`, when first needed
  float owed = 0;                      // particles that the emission has yet to give
};

}  // namespace qv
