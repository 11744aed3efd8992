/*
 * Paints one texture with the windows of all kinds of facade, by day or night, and builds walls
 * whose texture coordinates pick cells from it. A cell is one bay of one storey; each kind has its
 * own block of columns, and Wall must stay within it. Both versions have the same layout, so walls
 * need not change when the texture does. Walls go into a mesh of their own, since their
 * coordinates only fit this texture.
 */
#include "content/scenery/facades.h"

#include "engine/core/random.h"

namespace qv::Kit {
namespace {

constexpr int kKinds = 4;
constexpr int kBays = 8;      // of each kind, across the texture
constexpr int kStoreys = 16;  // before it repeats
constexpr int kCellPixels = 32;
constexpr IVec2 kTextureSize = IVec2(kKinds * kBays, kStoreys) * kCellPixels;
constexpr float kBayWidth = 3.2f;

// The glass within one bay of one storey, in pixels.
constexpr std::array<Rect, kKinds> kPanes{
    {{{6, 8}, {26, 26}}, {{1, 11}, {32, 27}}, {{1, 3}, {31, 32}}, {{11, 8}, {21, 25}}}};

struct Room {
  Color glass;
  Color wall;
};

Room RoomOf(Facade facade, bool night, RandomStream& random, float busy) {
  if (!night) {
    const Color sky = facade == Facade::Glass ? Color::Hex(0x9DBBD9) : Color::Hex(0x6A8FC4);
    return {sky.Shaded(random.Range(0.82f, 1.f) + 0.15f * busy),
            facade == Facade::Glass ? Color::Hex(0x62748C) : kWhite};
  }
  constexpr std::array kLights{0xFFD98Au, 0xFFC46Bu, 0xFFEBC2u, 0xFFD98Au, 0xBFE4FFu};
  const Color light = Color::Hex(facade == Facade::Glass ? 0xA9DCFF : random.Pick(kLights));
  // By night the square of busy sets the share of lit rooms: 12% at 0, about 25% at 0.5 and 62% at
  // 1. Most storeys thus stay rather dark and a few are bright.
  return {random.Chance(0.12f + 0.5f * busy * busy) ? light.Shaded(random.Range(0.6f, 1.f)) : Color::Hex(0x141A30),
          Color::Hex(0x26283F)};
}

Color PixelOf(Facade facade, const Room& room, Vec2 pixel) {
  const Rect& pane = kPanes[size_t(facade)];
  // How far the pixel lies beyond the pane's edge on each axis; negative means level with the
  // pane.
  const Vec2 fromMiddle = glm::abs(pixel - pane.Centre()) - pane.Size() / 2.f;
  if (pane.Contains(pixel)) {
    const bool mullion =
        facade != Facade::Glass && facade != Facade::Ribbons && std::abs(pixel.x - pane.Centre().x) < 1;
    return mullion ? Lerp(room.glass, room.wall, 0.5f) : room.glass.Shaded(pixel.y > pane.max.y - 2 ? 0.7f : 1);
  }
  if (facade == Facade::Shutters && fromMiddle.y < 0 && fromMiddle.x < 5) return room.wall * Color::Hex(0x58A8A0);
  // The lowest row of pixels is a dark line between storeys. A sill, 2 pixels high and 1 wider
  // than the pane at each end, keeps the full wall colour.
  return room.wall.Shaded(pixel.y < 1                                                    ? 0.82f
                          : pixel.y < pane.min.y && fromMiddle.y < 2 && fromMiddle.x < 1 ? 1
                                                                                         : 0.93f);
}

Bitmap PaintFacades(bool night) {
  Bitmap picture(kTextureSize);
  // A fixed seed paints the same windows each time.
  RandomStream random(3);
  for (int kind = 0; kind < kKinds; ++kind) {
    for (int storey = 0; storey < kStoreys; ++storey) {
      // Drawn once for a storey, so that its rooms tend to be lit together.
      const float busy = random.Value();
      for (int bay = 0; bay < kBays; ++bay) {
        const Room room = RoomOf(Facade(kind), night, random, busy);
        const IVec2 corner = IVec2(kind * kBays + bay, storey) * kCellPixels;
        for (int i = 0; i < kCellPixels * kCellPixels; ++i) {
          const IVec2 pixel{i % kCellPixels, i / kCellPixels};
          picture.Set(corner + pixel, PixelOf(Facade(kind), room, Vec2(pixel) + 0.5f));
        }
      }
    }
  }
  return picture;
}

void Wall(MeshBuilder& mesh, Vec3 left, Vec3 right, float height, Facade facade, Color color, int pattern) {
  // Bays stretch to fit the wall: a width of 30 gives 9 bays of 3.33.
  const int bays = std::max(1, RoundToInt(glm::distance(left, right) / kBayWidth));
  const int storeys = std::max(1, RoundToInt(height / kStorey));
  // A kind has only 8 bays across the texture, so a longer wall is split: 9 bays become quads of 8
  // and 1. Moving the pattern on keeps the pieces from matching.
  for (int done = 0; done < bays; done += kBays, pattern += 5) {
    const int span = std::min(kBays, bays - done);
    const Vec3 from = Lerp(left, right, float(done) / float(bays)),
               to = Lerp(left, right, float(done + span) / float(bays));
    mesh.Quad(from, from + kUp * height, to + kUp * height, to, {color});
    // The remainder leaves room for the whole span within its kind: 8 bays can only start at 0, a
    // single one at any of 8. The pattern must not be negative. Storeys may run past the top, as
    // the texture repeats.
    const Vec2 firstCell{int(facade) * kBays + pattern % (kBays - span + 1), pattern % kStoreys};
    for (Vertex& vertex : std::span(mesh.vertices).last(4)) {
      // Has to come before the next statement, which overwrites the quad's own coordinates. It
      // darkens the wall towards its foot.
      if (vertex.uv.y == 0) vertex.surface.color = color.Shaded(0.8f);
      vertex.uv = (firstCell + vertex.uv * Vec2(span, storeys)) / Vec2(kKinds * kBays, kStoreys);
    }
  }
}

}  // namespace

std::shared_ptr<Texture> FacadeTexture(bool night) {
  return Texture::Painted(kTextureSize, [night] { return PaintFacades(night); }, {.repeat = true});
}

void Walls(Scenery& scenery, Vec3 foot, Vec3 size, Facade facade, Color color, int pattern) {
  for (Vec3 out : {kRight, -kRight, kForward, -kForward}) {
    // The cross product points along the wall, so multiplying by the size picks the width or the
    // depth as needed.
    const Vec3 middle = foot + out * size / 2.f, right = glm::cross(out, kUp) * size / 2.f;
    Wall(scenery.facades, middle - right, middle + right, size.y, facade, color, pattern += 3);
  }
}

}  // namespace qv::Kit
