/*
 * Holds a picture as rows of RGBA bytes, and fills, samples, shrinks and saves it. Row 0 is the
 * bottom row. Pixel access goes through one offset calculation, which checks no bounds, so callers
 * must keep within the size.
 */
#include <stb_image_write.h>

#include <cstring>

#include "engine/render/gpu/color_space.h"
#include "engine/render/texture.h"

namespace qv {
namespace {

constexpr int kChannels = 4;

size_t OffsetOf(IVec2 pixel, IVec2 size) { return (size_t(pixel.y) * size.x + pixel.x) * kChannels; }

}  // namespace

// The offset of the row just past the last one is the length of the whole buffer: 2 by 3 pixels
// give 24 bytes.
Bitmap::Bitmap(IVec2 size, Color fill) : size(size), bytes(OffsetOf({0, size.y}, size)) {
  if (fill == kClear) return;
  const glm::u8vec4 pixel = ToBytes(ToVector(fill));
  for (size_t offset = 0; offset < bytes.size(); offset += kChannels) std::memcpy(&bytes[offset], &pixel[0], kChannels);
}

Bitmap Bitmap::Paint(IVec2 size, const std::function<Color(Vec2 uv)>& colorAt) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    // The half aims at the pixel's middle: in a picture 4 wide, the first column is asked for u =
    // 0.125.
    for (int x = 0; x < size.x; ++x) bitmap.Set({x, y}, colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
  }
  return bitmap;
}

Color Bitmap::At(IVec2 pixel) const {
  const uint8_t* rgba = &bytes[OffsetOf(pixel, size)];
  return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

void Bitmap::Set(IVec2 pixel, Color color) {
  const glm::u8vec4 rgba = ToBytes(ToVector(color));
  std::memcpy(&bytes[OffsetOf(pixel, size)], &rgba[0], kChannels);
}

Bitmap Bitmap::Halved() const {
  Bitmap half(glm::max(size / 2, 1));
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      int alpha = 0;
      glm::ivec3 weighted(0);
      for (const IVec2& step : {IVec2(0, 0), IVec2(1, 0), IVec2(0, 1), IVec2(1, 1)}) {
        // The clamp matters when a side is 1 pixel long: that row or column is then counted twice.
        const uint8_t* rgba = &bytes[OffsetOf(glm::min(2 * IVec2(x, y) + step, size - 1), size)];
        weighted += glm::ivec3(rgba[0], rgba[1], rgba[2]) * int(rgba[3]);
        alpha += rgba[3];
      }
      uint8_t* out = &half.bytes[OffsetOf({x, y}, half.size)];
      // Colours are weighted by alpha so that clear pixels don't darken edges: one opaque red
      // among three clear ones stays 255 red, with alpha 64.
      for (int channel = 0; channel < 3; ++channel)
        out[channel] = uint8_t(alpha ? (weighted[channel] + alpha / 2) / alpha : 0);
      out[3] = uint8_t((alpha + 2) / 4);
    }
  }
  return half;
}

bool Bitmap::WritePng(const std::filesystem::path& file) const {
  if (bytes.empty()) return false;
  // PNG starts at the top, so writing begins at the last row and steps backwards with a negative
  // stride.
  const uint8_t* topRow = &bytes[OffsetOf({0, size.y - 1}, size)];
  return stbi_write_png(file.c_str(), size.x, size.y, kChannels, topRow, -size.x * kChannels) != 0;
}

}  // namespace qv
