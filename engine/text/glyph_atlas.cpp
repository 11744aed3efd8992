/*
 * Rasterises each glyph once per size and shift, and gives it a place on a shelf. Find sends new
 * keys to Store, which asks ShelfFor for room and queues the pixels for upload. When there is no
 * room the empty entry is kept as well, so that glyph stays blank until Clear.
 */
#include "engine/text/glyph_atlas.h"

namespace qv {
namespace {

constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  // Sizes less than a quarter pixel apart may hash alike; the comparison of keys still tells them
  // apart.
  return std::hash<Typeface*>()(key.face) ^ (key.glyph * 8191 + size_t(key.emPixels * 4) * kShifts + key.shift);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface& face, unsigned glyph, float emPixels, int shift) {
  const auto [entry, isNew] = entries.try_emplace({&face, glyph, emPixels, shift});
  if (isNew) entry->second = Store(face.Rasterise(glyph, emPixels, float(shift) / kShifts));
  return entry->second;
}

// Also drops the glyphs not yet taken for upload.
void GlyphAtlas::Clear() { *this = {}; }

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image) {
  if (image.size.x == 0 || image.size.y == 0) return {};
  const IVec2 size = image.size + 2 * kMargin;
  Shelf* shelf = ShelfFor(size);
  if (!shelf) {
    overflowed = true;
    return {};
  }
  // The old `used` becomes the left edge while the shelf advances past the glyph.
  const IVec2 place(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
  Fresh& glyph = fresh.emplace_back(place, size, std::vector<uint8_t>(size.x * size.y));
  for (int row = 0; row < image.size.y; ++row) {
    std::copy_n(image.coverage + row * image.pitch, image.size.x, &glyph.coverage[(kMargin + row) * size.x + kMargin]);
  }
  return {place, size, image.corner - kMargin};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(IVec2 size) {
  // Rounds up to a multiple of 8: 17 becomes 24. A height of 32 also accepts a shelf of 40, its
  // limit of 5/4, but not one of 48.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.used + size.x <= kSide) return &shelf;
  }
  const int top = rowsTaken;
  if (top + height > kSide || size.x > kSide) return nullptr;
  rowsTaken += height;
  return &shelves.emplace_back(Shelf{top, height});
}

}  // namespace qv
