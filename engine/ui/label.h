#pragma once

#include <memory>
#include <string>

#include "engine/text/shaped_text.h"
#include "engine/ui/graphic.h"

namespace qv {

enum class Align { Start, Centre, End };  // left to right, or top to bottom

// The share of the spare room that goes before what is aligned.
constexpr float ShareBefore(Align align) { return float(align) / 2; }

// Shaped text in any script and direction. It is shaped again only when something about it has changed.
class Label : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;
  float size = 32;    // the em, in canvas units
  float minSize = 0;  // when above 0, it shrinks as far as this to fit
  Align horizontal = Align::Start;
  Align vertical = Align::Centre;
  bool wraps = false;
  bool upperCase = false;
  bool richText = true;  // reads <b>, <size=40> and <color=#FFCC02>; off for anything a player wrote
  bool tabularDigits = false;
  float letterSpacing = 0;  // in ems
  float lineSpacing = 1.2f;
  Color shadow = kClear;

  // The room it would like: on one line, or wrapped to `width`.
  Vec2 PreferredSize(float width = INFINITY) const;

  // Whether it overflows its rectangle even at its smallest.
  bool IsClipped() const;
  bool Overflows(Vec2 room) const;

  // The em as it is drawn in that room, shrunk to fit, in canvas units.
  float ShownSize(Vec2 room) const { return size * SetIn(room).scale; }

  // The least it can do with, shrunk and wrapped as far as it may be.
  float LeastWidth() const;
  float LeastHeight(float width) const;

  // On a single line: how far right of its pivot a caret stands after that many characters.
  float CaretPosition(int count) const;

  const ShapedText& Shaped() const;
  void Paint(Painter& painter, const Rect& rect, Color tint) const override;

 private:
  // The text as it stands in a rectangle.
  struct Setting {
    Vec2 room;
    float smallestScale;
    bool wraps;
    Align horizontal;

    bool operator==(const Setting&) const = default;
  };

  struct Block {
    Setting setting;
    float scale;
    Vec2 size;
    std::vector<PlacedGlyph> glyphs;  // from its top left corner, before scaling
  };

  float SmallestScale() const;
  float WrapWidth(float width, float scale) const;
  bool Fits(Vec2 room, float scale, bool maySplitWords) const;
  float ScaleToFit(Vec2 room) const;
  const Block& SetIn(Vec2 room) const;
  Vec2 TopLeft(const Block& set, const Rect& rect) const;

  mutable std::string shapedSource;
  mutable TextStyle shapedStyle;
  mutable ShapedText shaped;
  mutable std::optional<Block> block;
};

}  // namespace qv
