#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/shaper.h"

namespace qv {

struct TextStyle {
  std::shared_ptr<Font> font;
  float size = 0;
  float letterSpacing = 0;  // in ems
  float lineSpacing = 1;
  bool upperCase = false;
  bool richText = false;
  bool tabularDigits = false;

  bool operator==(const TextStyle&) const = default;
};

struct TextLine {
  int begin, end;  // characters
  float width;
  float size;  // the largest em in it
  bool rightToLeft;
};

// What a text comes to at some width.
struct TextExtent {
  Vec2 size;
  float leading = 0;  // the part of the height that is only air, above the first line and below the last
  bool splitsWord = false;
};

struct PlacedGlyph {
  Typeface* face;
  unsigned id;
  Vec2 pen;
  float size;
  std::optional<Color> color;
};

// A text as glyphs, which can be broken into lines at any width without being shaped again.
class ShapedText {
 public:
  ShapedText() = default;
  ShapedText(std::string_view text, const TextStyle& style);

  std::string Plain() const;

  bool LacksGlyphs() const { return lacksGlyphs; }

  float LongestWord() const;
  TextExtent Extent(float width) const;

  // The block's top left corner is the origin. `alignment` places the shorter lines: 0 left, 1 right.
  void Place(float width, float alignment, std::vector<PlacedGlyph>& placed) const;

  // On a single line: how far from its left end a caret stands after that many characters.
  float CaretOffset(int count) const;

 private:
  struct Paragraph {
    int begin, end;
    bool rightToLeft;
    std::vector<ShapedGlyph> glyphs;  // with lengths in units, and characters counted from the start of the text
  };

  void AddParagraph(int begin, int end);
  std::vector<Typeface*> ChooseFaces(int begin, int end);
  int LineEnd(int begin, int end, float width) const;
  TextLine MakeLine(const Paragraph& paragraph, int begin, int end) const;
  bool MayBreakBefore(int character) const;
  void ForEachLine(float width, auto&& visit) const;

  TextStyle style;
  std::vector<StyledCharacter> characters;
  std::vector<float> advances;  // of each character
  std::vector<Paragraph> paragraphs;
  float capHeight = 0;
  bool lacksGlyphs = false;
};

}  // namespace qv
