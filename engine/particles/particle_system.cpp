/*
 * Simulates a pool of particles in game time and turns them into camera-facing quads. While the
 * system is enabled, Advance moves the live particles, drops the expired ones, then makes new ones
 * through Burst, Invent and Emit. For drawing, ToEyeSpace gives the matrix to coordinates around
 * the eye, AddQuads fills the shared batch with a round or a stretched quad for each particle, and
 * Draw draws that batch with one material. Positions and velocities are stored in `space`, so
 * changing it reinterprets the particles already alive.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/quad_batch.h"
#include "engine/render/roster.h"
#include "engine/scene/frame.h"

namespace qv {
namespace {

constexpr float kBoundsMargin = 4;  // sizes around a particle, enough for its growth and its stretch

const Material kSmoke{.blend = Blend::Alpha};  // for all that have no material of their own

// Seen end on, a streak would vanish: there it keeps the look of a round puff.
void AddStretched(Vec3 place, Vec3 velocity, float size, Color color, const ParticleSystem::Stretch& stretch,
                  const View& view) {
  // With size 0.5, lengthScale 2, velocityScale 0.1 and speed 10 the streak is 1 + 1 = 2 long.
  const float length = stretch.lengthScale * size + stretch.velocityScale * glm::length(velocity);
  const Vec3 along = NormalizedOrZero(velocity) * length;
  const Vec3 middle = place - along * stretch.pivot;
  // The eye is the origin here, so a position's direction is also the line of sight to it.
  const Vec3 sight = NormalizedOrZero(middle);
  const Vec3 sideways = along - sight * glm::dot(along, sight);
  // The tiny share of the camera's up gives a direction even when the motion points straight at
  // the eye and `sideways` is zero.
  const Vec3 seenAlong = NormalizedOrZero(sideways + view.rotation * kUp * 1e-4f);
  // Adds only what the visible extent lacks. Size 1 and length 3 seen end on gain 1 across the
  // view; seen from the side, nothing. Halved, since the streak runs both ways from its middle.
  const Vec3 reach = (along + seenAlong * std::max(std::min(size, length) - glm::length(sideways), 0.f)) / 2.f;
  QuadBatch::Shared().AddStreak(middle - reach, middle + reach, size, color);
}

void AddRound(Vec3 place, float rotation, float size, Color color, const View& view) {
  const float c = std::cos(rotation) * size / 2, s = std::sin(rotation) * size / 2;
  QuadBatch::Shared().Add(place, view.rotation * Vec3(c, s, 0), view.rotation * Vec3(-s, c, 0), color);
}

}  // namespace

void ParticleSystem::Emit(const Particle& particle) {
  // Not a test for equality, as `capacity` can be lowered below the live count.
  if (LiveCount() >= capacity) return;
  particles.reserve(capacity);
  particles.push_back({particle});
}

void ParticleSystem::Burst(int count) {
  // With capacity 64 and 60 alive, Burst(10) gives 4. A full pool or a count of zero or less gives
  // none.
  for (int i = std::min(count, capacity - LiveCount()); i > 0; --i) Emit(Invent());
}

void ParticleSystem::Clear() { particles.clear(); }

int ParticleSystem::LiveCount() const { return int(particles.size()); }

void ParticleSystem::ShiftAll(Vec3 offset) {
  for (ParticleSystem* system : Roster<ParticleSystem>::Members()) {
    // Local particles follow their object's matrix, so shifting them too would move them twice.
    if (system->space != Space::World) continue;
    for (Live& particle : system->particles) particle.position += offset;
  }
}

void ParticleSystem::OnEnable() {
  Roster<ParticleSystem>::Join(*this);
  SetInWorld(true);
  WhileEnabled(Frame().present, [this] { Advance(Clock::Delta()); });
}

void ParticleSystem::OnDisable() {
  Roster<ParticleSystem>::Leave(*this);
  SetInWorld(false);
  Clear();
}

Bounds ParticleSystem::BoundsIn(const View& view) const {
  if (particles.empty() || !view.Shows(Owner())) return {};
  Bounds bounds;
  for (const Live& particle : particles) {
    // Neither sizeOverLife nor `stretch` is evaluated here; the margin stands in for both. A
    // particle of size 0.5 gets a box 2 wide.
    bounds.Include(Bounds::Around(particle.position, Vec3(particle.size * kBoundsMargin)));
  }
  return bounds.Transformed(ToEyeSpace(view));
}

int ParticleSystem::DrawOrder() const { return material ? material->order : 0; }

void ParticleSystem::Draw(const View& view) {
  AddQuads(view);
  QuadBatch::Shared().Draw(*QuadMaterial());
}

const Material* ParticleSystem::QuadMaterial() const { return material ? material.get() : &kSmoke; }

void ParticleSystem::AddQuads(const View& view) {
  const Mat4 toEyeSpace = ToEyeSpace(view);
  const float scale = glm::length(toEyeSpace[0]);
  for (const Live& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const Vec3 place = toEyeSpace * Vec4(particle.position, 1);
    const float size = particle.size * sizeOverLife(life) * scale;
    const Color color = particle.color.WithAlpha(particle.color.a * alphaOverLife(life));
    if (stretch) {
      // Mat3 leaves out the translation, which must not be added to a velocity.
      AddStretched(place, Mat3(toEyeSpace) * particle.velocity, size, color, *stretch, view);
    } else {
      AddRound(place, particle.rotation, size, color, view);
    }
  }
}

void ParticleSystem::Advance(float seconds) {
  if (!particles.empty()) {
    // Gravity pulls down in the world, so for a local system that direction is turned into the
    // object's space.
    const Vec3 down = space == Space::World ? -kUp : Owner().DirectionToLocal(-kUp);
    for (Live& particle : particles) Move(particle, down * gravity * Physics::kGravity, seconds);
    // Expired particles go before new ones are made, which frees their places in the pool for the
    // burst below.
    std::erase_if(particles, [](const Live& particle) { return particle.age >= particle.lifetime; });
  }
  if (!emission.enabled) return;
  // Whole particles are given and the fraction is kept: 2.7 owed gives 2 now and leaves 0.7. What
  // a full pool refuses counts as given and is not made up later.
  owed += emission.rate * seconds;
  const int due = FloorToInt(owed);
  owed -= float(due);
  Burst(due);
}

void ParticleSystem::Move(Live& particle, Vec3 pull, float seconds) const {
  particle.age += seconds;
  // Dividing by the drag can slow a particle but never reverse it: drag 100 over 0.1 s divides by
  // 11, where multiplying by 1 - 10 would fling it backwards.
  particle.velocity = (particle.velocity + pull * seconds) / (1 + drag * seconds);
  particle.position += particle.velocity * seconds;
  if (turbulence.strength == 0) return;
  const Vec3 at = particle.position * turbulence.frequency + particle.age * turbulence.scrollSpeed;
  // Shifts the position and not the velocity, so turbulence builds up no speed and does not turn a
  // streak.
  particle.position += Vec3(Noise(at.y, at.z), Noise(at.z, at.x), Noise(at.x, at.y)) * turbulence.strength * seconds;
}

ParticleSystem::Particle ParticleSystem::Invent() {
  // The seed is read once, at the first particle; changing it later has no effect.
  if (!random) random.emplace(seed);
  const auto varied = [&](float value) { return value * (1 + random->Range(-emission.variation, emission.variation)); };
  const Quat round = AngleAxis(random->Range(0.f, 360.f), kForward);
  // The root spreads particles evenly over the disc: a quarter of them fall within half the
  // radius, which is a quarter of the area. The same value tilts the velocity, from straight ahead
  // at the centre to the full coneAngle at the rim.
  const float outwards = std::sqrt(random->Value());
  // Braced initialisers run in order, so the random draws do too. Reordering them changes what a
  // seed produces.
  Particle particle{
      .position = round * kRight * emission.radius * outwards,
      .velocity = round * AngleAxis(emission.coneAngle * outwards, kUp) * kForward * varied(emission.speed),
      .lifetime = varied(emission.lifetime),
      .size = varied(emission.size),
      .rotation = random->Range(0.f, 2 * kPi),
      .color = emission.color};
  if (space == Space::World) {
    particle.position = Owner().PointToWorld(particle.position);
    particle.velocity = Owner().DirectionToWorld(particle.velocity);
  }
  return particle;
}

Mat4 ParticleSystem::ToEyeSpace(const View& view) const {
  return space == Space::World ? Placement(view.Relative({})) : Owner().WorldMatrix(view.eye);
}

}  // namespace qv
