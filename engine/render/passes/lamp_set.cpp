/*
 * Gathers the lights that a view may see and picks from them for each box. AddWorld appends to a
 * shared list, then sorts and cuts it, so Choose can walk it from the front and stop filling once
 * the span is full. Clear has to come between views, as the places are relative to one eye.
 */
#include "engine/render/passes/lamp_set.h"

#include "engine/render/gpu/color_space.h"
#include "engine/render/light.h"
#include "engine/render/roster.h"

namespace qv {
namespace {

constexpr float kBrightness = 2;  // of intensity 1 close by, where daylight is 1
constexpr float kWidestSpot = 170;

bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

}  // namespace

void LampSet::AddWorld(const View& view, int most) {
  for (const Light* light : Roster<Light>::Members()) {
    if (!(light->litLayers & view.layers) || light->intensity <= 0 || light->range <= 0) continue;
    const Lamp lamp = Describe(*light, view);
    if (view.MaySee(lamp.reach)) lamps.push_back(lamp);
  }
  std::ranges::sort(lamps, std::greater(), &Lamp::importance);
  if (std::ssize(lamps) > most) lamps.resize(most);
}

int LampSet::Choose(const Bounds& bounds, LayerMask layer, std::span<PackedLamp> chosen) const {
  auto next = chosen.begin();
  for (const Lamp& lamp : lamps) {
    if (next != chosen.end() && (lamp.litLayers & layer) && Overlap(lamp.reach, bounds)) *next++ = lamp.packed;
  }
  std::fill(next, chosen.end(), PackedLamp{});
  return int(next - chosen.begin());
}

LampSet::Lamp LampSet::Describe(const Light& light, const View& view) {
  const Vec3 position = view.Relative(light.Owner().PrecisePosition());
  // A cone of (0, 0, 0, 1) gives a depth of 1 in every direction, so a point light shines all
  // round.
  Lamp lamp{.packed = {{position, 1 / (light.range * light.range)},
                       {Linear(light.color) * light.intensity * kBrightness, 0},
                       {0, 0, 0, 1}},
            .reach = Bounds::Around(position, Vec3(2 * light.range)),
            .litLayers = light.litLayers,
            .importance = light.intensity * light.range / (1 + glm::dot(position, position))};
  if (light.kind == Light::Kind::Spot) {
    const Vec3 axis = light.Owner().Forward();
    const float halfAngle = Radians(std::clamp(light.spotAngle, 1.f, kWidestSpot)) / 2;
    const float edge = std::cos(halfAngle);
    // Depth is 1 on the axis and 0 at the rim. For 60 degrees, edge is 0.866: (1 - 0.866) / 0.134
    // = 1. The least angle of 1 degree keeps the divisor above zero.
    lamp.packed.cone = Vec4(axis, -edge) / (1 - edge);
    // Centred on the rim's circle at full range, then stretched back to the lamp.
    lamp.reach = Bounds::Around(position + axis * light.range * edge, Vec3(2 * light.range * std::sin(halfAngle)));
    lamp.reach.Include(position);
  }
  return lamp;
}

}  // namespace qv
