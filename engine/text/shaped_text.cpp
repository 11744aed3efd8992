/*
 * Shapes a text once, then lays it out for whatever width is asked. The constructor splits it at
 * newlines, and AddParagraph turns each paragraph into glyphs and sums their advances per
 * character. Lines are broken on those sums in reading order, while Place walks the glyphs in
 * drawing order, so a new width needs no new shaping. Extent and Place share ForEachLine and
 * therefore agree on the lines. Without a typeface there are no paragraphs, and the extent is that
 * of no lines.
 */
#include "engine/text/shaped_text.h"

#include <utf8proc.h>

#include <numeric>
#include <utility>

#include "engine/core/strings.h"

namespace qv {
namespace {

// A text given exactly the width it asked for must not wrap on a rounding error.
constexpr float kWidthTolerance = 0.05f;

int BidiClass(char32_t code) { return utf8proc_get_property(code)->bidi_class; }

bool IsJoined(char32_t code) { return BidiClass(code) == UTF8PROC_BIDI_CLASS_AL; }

bool IsRightToLeft(char32_t code) { return IsJoined(code) || BidiClass(code) == UTF8PROC_BIDI_CLASS_R; }

bool IsFormatting(char32_t code) { return utf8proc_category(code) == UTF8PROC_CATEGORY_CF; }

bool IsMark(char32_t code) { return utf8proc_category(code) == UTF8PROC_CATEGORY_MN; }

// The first strongly directional character decides, so digits before a Hebrew word do not matter.
// Without one the text runs left to right.
bool StartsRightToLeft(std::u32string_view text) {
  const auto strong = std::ranges::find_if(
      text, [](char32_t code) { return IsRightToLeft(code) || BidiClass(code) == UTF8PROC_BIDI_CLASS_L; });
  return strong != text.end() && IsRightToLeft(*strong);
}

char32_t AsShown(char32_t code, bool upperCase) {
  // Newlines survive because the constructor splits paragraphs at them; tabs and other control
  // characters become spaces.
  if (code != '\n' && utf8proc_category(code) == UTF8PROC_CATEGORY_CC) return ' ';
  return upperCase ? utf8proc_toupper(code) : code;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : style(style), characters(style.richText ? ReadMarkup(text, style.size) : ReadPlainText(text, style.size)) {
  for (StyledCharacter& character : characters) character.code = AsShown(character.code, style.upperCase);
  const Typeface* firstFace = style.font ? style.font->FirstFace() : nullptr;
  if (!firstFace) {
    lacksGlyphs = !characters.empty();
    return;
  }
  capHeight = firstFace->CapHeight();
  advances.resize(characters.size());
  const int count = int(characters.size());
  // Running to `count` inclusive closes the last paragraph, which has no newline after it. "a\nb"
  // gives the ranges 0 to 1 and 2 to 3, and an empty text gives one empty paragraph.
  for (int begin = 0, end = 0; end <= count; ++end) {
    if (end == count || characters[end].code == '\n') AddParagraph(std::exchange(begin, end + 1), end);
  }
}

void ShapedText::AddParagraph(int begin, int end) {
  std::u32string text;
  for (int i = begin; i < end; ++i) text += characters[i].code;
  // Spacing would tear joined letters apart, so one such letter turns it off for the whole
  // paragraph.
  const float spacing = std::ranges::any_of(text, IsJoined) ? 0 : style.letterSpacing;

  std::vector<ShapedGlyph> glyphs = ShapeParagraph(text, ChooseFaces(begin, end), style.tabularDigits);
  for (ShapedGlyph& glyph : glyphs) {
    // Shaping numbers characters from the start of the paragraph; from here on the index refers to
    // the whole text.
    glyph.character += begin;
    // Added before scaling, so it is a fraction of the font size: 0.1 at size 20 adds 2. The last
    // glyph and those without an advance get none.
    if (glyph.advance > 0 && &glyph != &glyphs.back()) glyph.advance += spacing;
    glyph.advance *= characters[glyph.character].size;
    glyph.offset *= characters[glyph.character].size;
    // A character drawn with several glyphs gets their sum; one without a glyph keeps 0.
    advances[glyph.character] += glyph.advance;
  }
  paragraphs.push_back({begin, end, StartsRightToLeft(text), std::move(glyphs)});
}

std::vector<Typeface*> ShapedText::ChooseFaces(int begin, int end) {
  std::vector<Typeface*> faces;
  for (int i = begin; i < end; ++i) {
    const char32_t code = characters[i].code;
    // Formatting characters, and marks that the previous face has, stay with that face so that
    // they are shaped together with their base.
    const bool clings = !faces.empty() && (IsFormatting(code) || (IsMark(code) && faces.back()->GlyphOf(code)));
    Typeface* face = clings ? faces.back() : nullptr;
    if (!face && characters[i].bold) face = style.font->Bold().FaceFor(code);
    if (!face) face = style.font->FaceFor(code);
    lacksGlyphs |= !face && !IsFormatting(code);
    // Shaping needs a face for every character, so one that no face covers gets the first.
    faces.push_back(face ? face : style.font->FirstFace());
  }
  return faces;
}

std::string ShapedText::Plain() const {
  std::u32string text;
  for (const StyledCharacter& character : characters) text += character.code;
  return EncodeUtf8(text);
}

// Needs a character before the given one, so callers rule out the start of a paragraph.
// "well-known" may break before the k, but " -5" may not break before the 5. Spaces stay at the
// end of the line they follow.
bool ShapedText::MayBreakBefore(int character) const {
  if (characters[character].code == ' ') return false;
  const char32_t before = characters[character - 1].code;
  return before == ' ' || (before == '-' && character > 1 && characters[character - 2].code != ' ');
}

float ShapedText::LongestWord() const {
  float longest = 0;
  for (const Paragraph& paragraph : paragraphs) {
    float word = 0;
    for (int i = paragraph.begin; i < paragraph.end; ++i) {
      if (i > paragraph.begin && MayBreakBefore(i)) word = 0;
      if (characters[i].code != ' ') word += advances[i];
      longest = std::max(longest, word);
    }
  }
  return longest;
}

// With advances of 10 and a width of 35, "ab cd" overflows at index 3, where the c begins a word,
// so the line ends there. "abcd" also overflows at 3, but has no break and is cut within the word.
// A break always lies after `begin`, so 0 can mean none. The first character is accepted however
// wide, which keeps ForEachLine advancing.
int ShapedText::LineEnd(int begin, int end, float width) const {
  float used = 0;
  int lastBreak = 0;
  for (int i = begin; i < end; ++i) {
    if (i > begin && MayBreakBefore(i)) lastBreak = i;
    used += advances[i];
    const bool takesRoom = advances[i] > 0 && characters[i].code != ' ';
    if (i > begin && takesRoom && used > width + kWidthTolerance) return lastBreak ? lastBreak : i;
  }
  return end;
}

TextLine ShapedText::MakeLine(const Paragraph& paragraph, int begin, int end) const {
  // Spaces are trimmed only where the line wrapped; those at the end of a paragraph still count
  // towards its width.
  if (end < paragraph.end) {
    while (end > begin && characters[end - 1].code == ' ') --end;
  }
  // A line with no characters takes the style's size, so blank lines keep their height.
  float size = begin == end ? style.size : 0;
  for (int i = begin; i < end; ++i) size = std::max(size, characters[i].size);
  return {begin, end, std::reduce(advances.begin() + begin, advances.begin() + end), size, paragraph.rightToLeft};
}

void ShapedText::ForEachLine(float width, auto&& visit) const {
  for (const Paragraph& paragraph : paragraphs) {
    int begin = paragraph.begin;
    // Visits an empty paragraph once, which produces the blank line.
    do {
      const int end = LineEnd(begin, paragraph.end, width);
      visit(paragraph, MakeLine(paragraph, begin, end));
      begin = end;
    } while (begin < paragraph.end);
  }
}

TextExtent ShapedText::Extent(float width) const {
  TextExtent extent;
  ForEachLine(width, [&](const Paragraph& paragraph, const TextLine& line) {
    extent.size.x = std::max(extent.size.x, line.width);
    extent.size.y += line.size * style.lineSpacing;
    // Overwritten by each line, so the last line's value remains.
    extent.leading = line.size * std::max(0.f, style.lineSpacing - 1);
    extent.splitsWord |= line.begin > paragraph.begin && !MayBreakBefore(line.begin);
  });
  return extent;
}

// Leaving out the other lines' glyphs keeps a line's own in their right order, whatever directions it mixes.
void ShapedText::Place(float width, float alignment, std::vector<PlacedGlyph>& placed) const {
  // Lines are aligned within the widest line, not within the width given.
  const float blockWidth = Extent(width).size.x;
  float top = 0;
  ForEachLine(width, [&](const Paragraph& paragraph, const TextLine& line) {
    // An alignment of 0 means the side where reading starts, which is the right for a
    // right-to-left line.
    const float side = line.rightToLeft && alignment == 0 ? 1 : alignment;
    // Centres the capitals in the line. With size 20, spacing 1.2 and capitals of 0.7, the
    // baseline lies 19 below the top; the capitals reach up 14, leaving 5 above and 5 below in a
    // line of 24.
    Vec2 pen((blockWidth - line.width) * side, top - line.size * (style.lineSpacing + capHeight) / 2);
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
      if (glyph.character < line.begin || glyph.character >= line.end) continue;
      const StyledCharacter& character = characters[glyph.character];
      placed.push_back({glyph.face, glyph.id, pen + glyph.offset, character.size, character.color});
      pen.x += glyph.advance;
    }
    top -= line.size * style.lineSpacing;
  });
}

// Measures the first paragraph unwrapped, with the caret after `count` characters. It looks for
// the glyph of the character before the caret, or of the first one when count is 0, and settles
// for the closest earlier character if that one has no glyph.
float ShapedText::CaretOffset(int count) const {
  if (paragraphs.empty()) return 0;
  const int neighbour = std::max(count - 1, 0);
  int nearest = -1;
  float pen = 0, offset = 0;
  for (const ShapedGlyph& glyph : paragraphs.front().glyphs) {
    if (glyph.character <= neighbour && glyph.character > nearest) {
      nearest = glyph.character;
      const char32_t code = characters[nearest].code;
      const bool backwards = code == ' ' ? paragraphs.front().rightToLeft : IsRightToLeft(code);
      // The caret goes on the glyph's far side in its reading direction, or on its near side when
      // count is 0. For two right-to-left letters of 10 each, count 0 gives 20, 1 gives 10 and 2
      // gives 0.
      offset = pen + ((count > 0) != backwards ? advances[nearest] : 0);
    }
    pen += glyph.advance;
  }
  return offset;
}

}  // namespace qv
