/*
 * Puts all the letters of signs into one texture and writes text as panels that each show one cell
 * of it. The painter and Write share the same cell layout, pen position and letter widths, so a
 * change to any of these moves both. Without the typeface the texture stays transparent and Write
 * adds nothing.
 */
#include "content/scenery/lettering.h"

#include "content/scenery/shapes.h"
#include "engine/core/service.h"
#include "engine/text/typeface.h"

namespace qv::Kit {
namespace {

constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kCellsAcross = 6;
constexpr int kCellPixels = 84;
constexpr int kTexturePixels = 512;
constexpr float kEmPixels = 66;
constexpr IVec2 kPen{6, 18};       // within a cell
constexpr float kTracking = 5;     // pixels between letters
constexpr float kSpaceWidth = 16;  // pixels
constexpr float kStandOff = 0.04f;

IVec2 CellCorner(size_t letter) { return IVec2(letter % kCellsAcross, letter / kCellsAcross) * kCellPixels; }

// The letters of signs, each in a cell of one picture.
struct Alphabet {
  Typeface* face = Typeface::Named("Inter-ExtraBold.otf");
  std::array<float, kCharacters.size()> widths{};

  Alphabet() {
    for (size_t letter = 0; face && letter < widths.size(); ++letter) widths[letter] = float(ImageOf(letter).size.x);
  }

  GlyphImage ImageOf(size_t letter) const { return face->Rasterise(face->GlyphOf(kCharacters[letter]), kEmPixels, 0); }

  float Advance(char character) const {
    const size_t letter = kCharacters.find(character);
    return (letter == std::string_view::npos ? kSpaceWidth : widths[letter]) + kTracking;
  }

  Bitmap Paint() const {
    Bitmap picture(IVec2(kTexturePixels), kWhite.WithAlpha(0));
    for (size_t letter = 0; face && letter < widths.size(); ++letter) {
      const GlyphImage image = ImageOf(letter);
      // Image rows run from the top down and the picture's from the bottom up, so the first row
      // goes highest and later ones below it. The glyph's own x offset is left out, so its image
      // starts exactly at `kPen`.
      const IVec2 topLeft = CellCorner(letter) + kPen + IVec2(0, image.corner.y + image.size.y - 1);
      for (int row = 0; row < image.size.y; ++row) {
        for (int x = 0; x < image.size.x; ++x) {
          picture.Set(topLeft + IVec2(x, -row), kWhite.WithAlpha(image.coverage[row * image.pitch + x] / 255.f));
        }
      }
    }
    return picture;
  }
};

}  // namespace

std::shared_ptr<Texture> LetteringTexture() {
  return Texture::Painted(IVec2(kTexturePixels), [] { return Service<Alphabet>().Paint(); });
}

void Write(Scenery& scenery, std::string_view text, Vec3 centre, Vec2 room, const Surface& ink) {
  const Alphabet& alphabet = Service<Alphabet>();
  if (!alphabet.face) return;
  // Starts one tracking short, as Advance adds one after the last letter too. Empty text leaves -5
  // here, but then no letter is drawn.
  Vec2 extent{-kTracking, alphabet.face->CapHeight() * kEmPixels};
  for (char character : text) extent.x += alphabet.Advance(character);
  const float metresPerPixel = std::min(room.x / extent.x, room.y / extent.y);

  Vec2 pen = -extent / 2.f;
  for (char character : text) {
    if (const size_t letter = kCharacters.find(character); letter != std::string_view::npos) {
      const Vec2 size{alphabet.widths[letter] + 2 * kPen.x, kCellPixels};
      const Vec2 middle = pen - Vec2(kPen) + size / 2.f;
      Panel(scenery.lettering, centre + Vec3(middle * metresPerPixel, -kStandOff), size * metresPerPixel, ink);
      // Panel has just added four vertices with coordinates from 0 to 1; they are narrowed to the
      // letter's own cell.
      for (Vertex& vertex : std::span(scenery.lettering.vertices).last(4)) {
        vertex.uv = (Vec2(CellCorner(letter)) + vertex.uv * size) / float(kTexturePixels);
      }
    }
    pen.x += alphabet.Advance(character);
  }
}

}  // namespace qv::Kit
