#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/typeface.h"

namespace qv {

// The glyphs drawn lately, packed on shelves in one square of coverage values. It never grows: once it has overflowed,
// whoever draws clears it and asks again for what is still needed. Only the glyphs that are yet to be uploaded are kept
// here: the square itself is the texture's.
class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;
  static constexpr int kShifts = 3;  // places within a pixel that a glyph may be drawn at

  struct Entry {
    IVec2 place;  // of its top left texel, clear margin included
    IVec2 size;   // 0 when there is nothing to draw
    IVec2 corner;
  };

  // A glyph with its clear margin, rows top first.
  struct Fresh {
    IVec2 place;
    IVec2 size;
    std::vector<uint8_t> coverage;
  };

  const Entry& Find(Typeface& face, unsigned glyph, float emPixels, int shift);

  bool Overflowed() const { return overflowed; }

  void Clear();

  std::vector<Fresh> TakeFresh() { return std::exchange(fresh, {}); }

 private:
  struct Key {
    Typeface* face;
    unsigned glyph;
    float emPixels;
    int shift;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  struct Shelf {
    int top, height;
    int used = 0;
  };

  Entry Store(const GlyphImage& image);
  Shelf* ShelfFor(IVec2 size);

  std::unordered_map<Key, Entry, KeyHash> entries;
  std::vector<Shelf> shelves;
  int rowsTaken = 0;
  std::vector<Fresh> fresh;
  bool overflowed = false;
};

}  // namespace qv
