#pragma once

#include <span>
#include <vector>

#include "engine/text/typeface.h"

namespace qv {

// Lengths are in ems.
struct ShapedGlyph {
  Typeface* face;
  unsigned id;
  int character;  // the first of those it stands for
  float advance;
  Vec2 offset;
};

// The glyphs of one paragraph from left to right, given a typeface for each of its characters.
std::vector<ShapedGlyph> ShapeParagraph(std::u32string_view text, std::span<Typeface* const> faces, bool tabularDigits);

}  // namespace qv
