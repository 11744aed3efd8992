/*
 * Registers the garage's goods: first the catalogues, then the icons drawn here, then the flags,
 * plates, suits and upgrades with their pictures. Icons are functions from a point to a colour,
 * which AddIcon turns into sprites by way of DrawnTexture, the smoothing painter that the flags
 * share. The catalogues come first because the icons for window tints are made from the entries of
 * the colour catalogue while RegisterWares runs.
 */
#include "content/cars/customization/wares.h"

#include "content/cars/customization/flags.h"
#include "content/cars/customization/plates.h"
#include "content/cars/customization/suits.h"
#include "content/cars/customization/upgrades.h"
#include "engine/scene/resources.h"
#include "garage/catalogues/accessory_catalogues.h"
#include "garage/catalogues/car_upgrading_part_options_data.h"
#include "garage/catalogues/characters_customization_data.h"
#include "garage/catalogues/vehicle_wheels.h"
#include "garage/catalogues/vehicles_colors_manager.h"

namespace qv {
namespace {

constexpr IVec2 kIconSize{192, 192};
// White though invisible, so that averaging it with a white edge fades the edge without darkening
// it.
constexpr Color kNothing = kWhite.WithAlpha(0);

template <class Catalogue>
void AddCatalogue(std::string_view name) {
  Resources::AddData<Catalogue>(Catalogue::kPath, fmt::format("data/garage/{}.json", name));
}

// `colorAt` is given points from -1 to 1.
void AddIcon(std::string path, const std::function<Color(Vec2)>& colorAt) {
  // The function is copied into the sprite's maker, since the reference need not outlive this
  // call.
  Resources::Add<Sprite>(std::move(path), [colorAt] {
    return Sprite{DrawnTexture(kIconSize, [colorAt](Vec2 uv) { return colorAt(uv * 2.f - 1.f); })};
  });
}

// A glossy ball in a ring, which keeps the darkest tints apart from their background.
Color PaintBall(Vec2 point) {
  if (glm::length(point) > 0.96f) return kNothing;
  const float shade = Lerp(0.92f, 0.62f, SmoothStep(0.5f, 1.5f, glm::distance(point, {-0.3f, 0.4f})));
  // The limits run downwards: full gleam within 0.2 of the highlight's centre, none beyond 0.36.
  // The scaling makes the spot wider than it is tall.
  const float gleam = SmoothStep(0.36f, 0.2f, glm::length((point - Vec2(-0.3f, 0.45f)) * Vec2(0.8f, 1.2f)));
  return kWhite.Shaded(Lerp(shade, 1.f, gleam));
}

// A dark car from behind, in a pool of light.
Color Underglow(Vec2 point) {
  const float x = std::abs(point.x), y = point.y;
  const bool body = y > -0.2f && y < 0.22f && x < 0.62f - 3 * std::pow(std::max(y, 0.f), 2.f);
  const bool cabin = y >= 0.22f && y < 0.52f && x < 0.6f - 0.55f * y;
  const bool window = y > 0.26f && y < 0.46f && x < 0.53f - 0.55f * y;
  const bool lamp = y > 0.02f && y < 0.1f && x > 0.3f && x < 0.55f;
  const bool wheel = y > -0.4f && y <= -0.2f && x > 0.4f && x < 0.6f;
  // The order matters: lamps lie within the body and the window within the cabin, so the inner
  // shapes are tested first.
  if (lamp) return kWhite;
  if (window || wheel) return kWhite.Shaded(0.08f);
  if (body || cabin) return kWhite.Shaded(Lerp(0.55f, 0.3f, InverseLerp(-0.2f, 0.2f, y)));
  // An ellipse centred below the car, solid out to 0.45 of its size and faded to nothing at its
  // rim.
  return kWhite.WithAlpha(SmoothStep(1, 0.45f, glm::length(Vec2(x, (y + 0.38f) * 2.6f))));
}

Color StruckRing(Vec2 point) {
  const float radius = glm::length(point);
  // The bar's limit of 0.085 is on a diagonal sum, which makes it about 0.12 wide, the same as the
  // ring from 0.5 to 0.62.
  const bool inked = radius < 0.62f && (radius > 0.5f || std::abs(point.x + point.y) < 0.085f);
  return kWhite.Shaded(0.7f).WithAlpha(inked ? 1 : 0);
}

// A side window, with the driver's head behind it.
Color TintedWindow(Vec2 point, float alpha) {
  // The right edge slopes like a windscreen pillar, from 0.95 at the bottom to 0.15 at the top.
  if (std::abs(point.y) > 0.5f || point.x < -0.9f || point.x > 0.55f - 0.8f * point.y) return kNothing;
  const bool head = glm::distance(point, {-0.3f, -0.05f}) < 0.3f;
  // At 0 the head stands out fully against the glass; at 1 both are the same dark colour.
  return Lerp(head ? kWhite : Color::Hex(0x8FA6C2), Color::Hex(0x14171D), alpha);
}

}  // namespace

std::shared_ptr<Texture> DrawnTexture(IVec2 size, const std::function<Color(Vec2 uv)>& colorAt) {
  const auto averageAt = [size, colorAt](Vec2 uv) {
    Color sum = kClear;
    // Offsets in eighths of a pixel. The four samples differ in both column and row, so upright
    // and level edges get in-between shades too, and none is more than 3/8 from the point asked
    // for.
    for (const Vec2& step : {Vec2(1, 3), Vec2(3, -1), Vec2(-1, -3), Vec2(-3, 1)}) {
      sum = sum + colorAt(uv + step / Vec2(8 * size));
    }
    return sum * 0.25f;
  };
  return Texture::Painted(size, [=] { return Bitmap::Paint(size, averageAt); });
}

void RegisterWares() {
  AddCatalogue<VehiclesColorsManager>("colors");
  AddCatalogue<VehicleWheels>("wheels");
  AddCatalogue<VehiclesSpoilers>("spoilers");
  AddCatalogue<VehicleNeonsManager>("neons");
  AddCatalogue<VehicleFlagsData>("flags");
  AddCatalogue<CarsNumbersPlatesManager>("plates");
  AddCatalogue<CharactersCustomizationData>("suits");
  AddCatalogue<CarUpgradingPartOptionsData>("upgrade_options");

  AddIcon("Sprites/Paint", PaintBall);
  AddIcon("Sprites/Neon", Underglow);
  AddIcon("Sprites/None", StruckRing);
  // Needs the catalogue added above. Without it the tint icons are left out and the rest is still
  // registered.
  if (const auto* colors = VehiclesColorsManager::Instance()) {
    for (const auto& opacity : colors->opacities) {
      AddIcon(opacity.spritePath, [alpha = opacity.alpha](Vec2 point) { return TintedWindow(point, alpha); });
    }
  }
  RegisterFlags();
  RegisterPlates();
  RegisterSuits();
  RegisterUpgrades();
}

}  // namespace qv
