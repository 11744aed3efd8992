/*
 * Paints number plates: blank plates in several styles, one white character per texture to lay
 * over them, and a small finished plate as each style's picture. PlateColor draws the blank for
 * both the material and the picture, and Letter draws the characters for both. RegisterPlates
 * hands Resources functions that paint on request; the one for a picture also reads the catalogue
 * of plates for the colour of its letters.
 */
#include "content/cars/customization/plates.h"

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/text/typeface.h"
#include "engine/ui/image.h"
#include "garage/catalogues/accessory_catalogues.h"

namespace qv {
namespace {

constexpr IVec2 kLetterSize{48, 80};
constexpr IVec2 kPlateSize{448, 104};
constexpr IVec2 kSampleSize{336, 120};

struct PlateStyle {
  Color top, bottom, border;
  Color ends;  // a band at either end
};

// A style's id is its index plus one.
constexpr std::array<PlateStyle, 5> kStyles{{
    {Color::Hex(0xF4F4EE), Color::Hex(0xE2E2DA), Color::Hex(0x202228), Color::Hex(0x0E8A96)},
    {Color::Hex(0xFFD426), Color::Hex(0xF5BE0A), Color::Hex(0x202228), Color::Hex(0xFACA18)},
    {Color::Hex(0x2466D8), Color::Hex(0x143A96), Color::Hex(0xF4F4F0), Color::Hex(0x0C2258)},
    {Color::Hex(0x8A1EB4), Color::Hex(0xF0501E), Color::Hex(0xFFE0C8), Color::Hex(0x34124E)},
    {Color::Hex(0x22242A), Color::Hex(0x0C0D10), Color::Hex(0xE8B838), Color::Hex(0xE8B838)},
}};

Color PlateColor(const PlateStyle& style, Vec2 uv, IVec2 size) {
  // Distance to the nearer edge on each axis. Being in pixels, the border stays 4 wide and the end
  // bands run to 15 on plates of any size.
  const Vec2 fromEdge = (0.5f - glm::abs(uv - 0.5f)) * Vec2(size);  // pixels
  if (std::min(fromEdge.x, fromEdge.y) < 4) return style.border;
  return fromEdge.x < 15 ? style.ends : Lerp(style.bottom, style.top, uv.y);
}

// Narrowed to the shape of a plate's slot, the widest letters most.
Bitmap Letter(char character) {
  constexpr float kCapHeight = 62, kBaseline = 9, kWidest = 43, kNarrowing = 0.68f;
  constexpr int kSamples = 4;
  Typeface* face = Typeface::Named("Inter-Bold.otf");
  // Without the typeface the characters are blank, and the plates still work.
  if (!face) return Bitmap(kLetterSize);
  const GlyphImage glyph = face->Rasterise(face->GlyphOf(character), kCapHeight / face->CapHeight(), 0);
  // A glyph 60 pixels wide takes the usual 0.68 and becomes about 41 wide; one of 80 would become
  // 54, so it is narrowed to 43 instead and stays inside its 48-pixel slot.
  const float narrowing = std::min(kNarrowing, kWidest / float(glyph.size.x));
  return Bitmap::Paint(kLetterSize, [&](Vec2 uv) {
    // Texture coordinates rise upwards while the glyph's rows run down. With a corner at 0 and 62
    // rows, the pixel row 9 above the bottom edge reads row 61, the foot of the letter.
    const int row = glyph.corner.y + glyph.size.y - 1 - FloorToInt(uv.y * kLetterSize.y - kBaseline);
    float coverage = 0;
    for (int sample = 0; sample < kSamples && row >= 0 && row < glyph.size.y; ++sample) {
      // Only the width is scaled, so the samples are spread across the pixel, at -0.375, -0.125,
      // 0.125 and 0.375 from its centre, and share one row.
      const float x = (uv.x - 0.5f) * kLetterSize.x + (sample + 0.5f) / kSamples - 0.5f;
      const int column = FloorToInt(x / narrowing + glyph.size.x / 2.f);
      if (column >= 0 && column < glyph.size.x) coverage += glyph.coverage[row * glyph.pitch + column];
    }
    return kWhite.WithAlpha(coverage / (255 * kSamples));
  });
}

// A short plate, so that its picture can be large.
Bitmap Sample(const PlateStyle& style, Color ink) {
  constexpr std::string_view kText = "QV 88";
  Bitmap plate = Bitmap::Paint(kSampleSize, [&](Vec2 uv) { return PlateColor(style, uv, kSampleSize); });
  // Centres the text: six slots of 48 take 288 of the 336 pixels, which leaves 24 at either side.
  // Seven characters would just fit; with eight the corner would be negative.
  IVec2 corner = (kSampleSize - kLetterSize * IVec2(kText.size(), 1)) / 2;
  for (const char character : kText) {
    // A space draws nothing but still moves the corner on by a slot.
    const Bitmap letter = character == ' ' ? Bitmap() : Letter(character);
    for (IVec2 pixel; pixel.y < letter.Size().y; ++pixel.y) {
      for (pixel.x = 0; pixel.x < letter.Size().x; ++pixel.x) {
        plate.Set(corner + pixel, Lerp(plate.At(corner + pixel), ink, letter.At(pixel).a));
      }
    }
    corner.x += kLetterSize.x;
  }
  return plate;
}

}  // namespace

void RegisterPlates() {
  for (const char character : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
    Resources::Add<Material>(fmt::format("Plates/Characters/{}", character), [character] {
      return Material{.name = "Plate Character",
                      .blend = Blend::Alpha,
                      .texture = Texture::Painted(kLetterSize, [character] { return Letter(character); })};
    });
  }
  for (int id = 1; id <= std::ssize(kStyles); ++id) {
    const PlateStyle& style = kStyles[id - 1];
    // The style is captured by reference, which holds after this function returns because kStyles
    // has static storage.
    Resources::Add<Material>(fmt::format("Plates/{}", id), [&style] {
      const auto colorAt = [&style](Vec2 uv) { return PlateColor(style, uv, kPlateSize); };
      return Material{.name = "Plate", .texture = Texture::Painted(kPlateSize, [colorAt] {
                                         return Bitmap::Paint(kPlateSize, colorAt);
                                       })};
    });
    Resources::Add<Sprite>(fmt::format("Sprites/Plates/{}", id), [&style, id] {
      // Looked up when the sprite is made and not when it is registered, so the catalogue is
      // needed only by then.
      const Color ink = FindOrFirst(CarsNumbersPlatesManager::Instance()->platesProperties, id).lettersColor;
      return Sprite{Texture::Painted(kSampleSize, [&style, ink] { return Sample(style, ink); })};
    });
  }
}

}  // namespace qv
