/*
 * Draws eight flag designs as plain functions from a point to a colour, and registers each as a
 * cloth material and as a picture. RegisterFlags walks the list of designs and gives Resources a
 * function for each entry. That function calls Cloth, which maps texture coordinates to the
 * designs' own space and leaves the smoothing of edges to DrawnTexture. The designs keep no state,
 * so both resources of one number show the same flag.
 */
#include "content/cars/customization/flags.h"

#include <fmt/core.h>

#include "content/cars/customization/wares.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

constexpr IVec2 kSize{240, 150};
constexpr Color kInk = Color::Hex(0x16181D), kSnow = Color::Hex(0xF6F6F2), kYellow = Color::Hex(0xFFD21F);

// Designs are given points about the flag's middle: y from -0.5 to 0.5, and x from -0.8 at the staff to 0.8.
Color Chequers(Vec2 at) { return (FloorToInt(at.x * 5) + FloorToInt(at.y * 5 + 0.5f)) % 2 ? kInk : kSnow; }

Color Sash(Vec2 at) {
  const float across = std::abs(at.x - 0.6f * at.y);
  if (across < 0.2f) return Color::Hex(0xFF7A1A);
  return across > 0.26f && across < 0.33f ? kSnow : Color::Hex(0x74C0F0);
}

Color Chevrons(Vec2 at) {
  // Equal values form a V with its tip away from the staff. Stripes start every 0.46 and are 0.22
  // wide, so the limit of 1.2 leaves three: 0 to 0.22, 0.46 to 0.68 and 0.92 to 1.14.
  const float along = at.x + 0.7f * std::abs(at.y) + 0.42f;
  return along > 0 && along < 1.2f && Repeat(along, 0.46f) < 0.22f ? kSnow : Color::Hex(0x14964E);
}

Color Spots(Vec2 at) {
  const Vec2 cell = glm::fract(Vec2(at.x + at.y, at.x - at.y) * 1.9f + 0.5f) - 0.5f;
  return glm::length(cell) < 0.28f ? kSnow : Color::Hex(0xF0409A);
}

Color Waves(Vec2 at) {
  static constexpr std::array kBands{Color::Hex(0x0A3A66), Color::Hex(0x0E86A8), Color::Hex(0x3CD8D0), kSnow};
  // The sine can take the sum below 0 at the bottom edge and past 4 at the top, so the index is
  // clamped to the four bands.
  return kBands[std::clamp(FloorToInt(2 + 4 * at.y + 0.35f * std::sin(12 * at.x)), 0, 3)];
}

Color Bolt(Vec2 at) {
  const Vec2 half = at.y + 0.3f * at.x < 0 ? -at : at;  // the other half is the same, turned about
  const auto within = [](Vec2 p) { return p.y > -0.07f && p.x > 0.95f * p.y - 0.24f && p.x < 0.3f * p.y + 0.05f; };
  return within(half) || within(-half) ? kYellow : Color::Hex(0x5A22B8);
}

Color Flames(Vec2 at) {
  const float tongue = std::abs(std::sin(4 * kPi * (at.y + 0.05f * std::sin(7 * at.x))));
  const float heat = 0.75f - 0.7f * tongue - 0.6f * std::abs(at.y) - at.x;
  if (heat < 0) return kInk;
  return Lerp(Color::Hex(0xE8200E), kYellow, heat / 0.9f);
}

Color Compass(Vec2 at) {
  // The points reach 0.69 squared, about 0.476, from the middle, so the upper and lower ones run
  // into the hem at 0.46.
  const bool star = std::sqrt(std::abs(at.x)) + std::sqrt(std::abs(at.y)) < 0.69f;
  const bool ring = std::abs(glm::length(at) - 0.29f) < 0.022f;
  const bool hem = std::abs(at.x) > 0.73f || std::abs(at.y) > 0.46f;
  return star || ring || hem ? Color::Hex(0xF0BE46) : Color::Hex(0x7A1028);
}

std::shared_ptr<Texture> Cloth(Color (*design)(Vec2)) {
  // 1.6 is the ratio of 240 to 150 pixels, which keeps circles round.
  return DrawnTexture(kSize, [design](Vec2 uv) { return design((uv - 0.5f) * Vec2(1.6f, 1)); });
}

}  // namespace

void RegisterFlags() {
  int number = 0;
  for (const auto design : {Chequers, Sash, Chevrons, Spots, Waves, Bolt, Flames, Compass}) {
    // The place in the list gives the number, so a design inserted in the middle renumbers those
    // after it. The sprite below reuses the number raised here.
    Resources::Add<Material>(fmt::format("Flags/{}", ++number),
                             [design] { return Material{.name = "Flag", .texture = Cloth(design), .twoSided = true}; });
    Resources::Add<Sprite>(fmt::format("Sprites/Flags/{}", number), [design] { return Sprite{Cloth(design)}; });
  }
}

}  // namespace qv
