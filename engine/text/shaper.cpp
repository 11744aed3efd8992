/*
 * Turns a paragraph of characters into glyphs through Raqm, measured in ems so that they serve at
 * any text size. ShapeParagraph first shapes the text without features, then lets TabularFigures
 * swap single glyphs for tabular ones, taken from a sample shaped once for each typeface and kept.
 * Glyphs point at their typefaces without owning them.
 */
#include "engine/text/shaper.h"

#include <raqm.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/service.h"

namespace qv {
namespace {

std::vector<ShapedGlyph> Shape(std::u32string_view text, std::span<Typeface* const> faces, const char* feature) {
  if (text.empty()) return {};
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  const std::vector<uint32_t> codes(text.begin(), text.end());
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  // `faces` needs an entry for each character, since a glyph's cluster indexes it below.
  // ForShaping also brings back the shaping size, which rasterising may have changed.
  for (size_t i = 0; i < faces.size(); ++i) raqm_set_freetype_face_range(shaper.get(), faces[i]->ForShaping(), i, 1);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  if (feature) raqm_add_font_feature(shaper.get(), feature, -1);
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
  // Raqm measures in 64ths of a pixel at the shaping size, so an advance of 32768 becomes 32768 /
  // 65536 = 0.5 em.
  constexpr float kEm = Typeface::kShapingEm * 64;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (const raqm_glyph_t& glyph : std::span(first, count)) {
    glyphs.push_back({faces[glyph.cluster], glyph.index, int(glyph.cluster), glyph.x_advance / kEm,
                      Vec2(glyph.x_offset, glyph.y_offset) / kEm});
  }
  return glyphs;
}

// Raqm 0.7 never frees a font feature, and a speedometer is shaped in every frame. So each typeface is asked for its
// tabular figures once, and they take the place of the plain ones.
class TabularFigures {
 public:
  void Replace(ShapedGlyph& glyph, char32_t character) {
    const size_t index = kSample.find(character);
    if (index == kSample.npos) return;
    const auto [sample, isNew] = samples.try_emplace(glyph.face);
    // A failed shaping is kept as an empty sample: it is not tried again, and the plain glyphs
    // stay.
    if (isNew) sample->second = Shape(kSample, std::vector(kSample.size(), glyph.face), "tnum");
    const auto figure = std::ranges::find(sample->second, int(index), &ShapedGlyph::character);
    if (figure != sample->second.end())
      glyph = {glyph.face, figure->id, glyph.character, figure->advance, figure->offset};
  }

 private:
  // The first match counts, so a digit's index is its value, and ':', '.' and ',' are found at 10,
  // 12 and 14, each shaped between digits.
  static constexpr std::u32string_view kSample = U"0123456789:0.0,0";

  std::map<Typeface*, std::vector<ShapedGlyph>> samples;
};

}  // namespace

std::vector<ShapedGlyph> ShapeParagraph(std::u32string_view text, std::span<Typeface* const> faces,
                                        bool tabularDigits) {
  std::vector<ShapedGlyph> glyphs = Shape(text, faces, nullptr);
  if (tabularDigits) {
    for (ShapedGlyph& glyph : glyphs) Service<TabularFigures>().Replace(glyph, text[glyph.character]);
  }
  return glyphs;
}

}  // namespace qv
