#include "engine/text/shaper.h"

#include <raqm.h>

#include <memory>

namespace qv {

std::vector<ShapedGlyph> ShapeParagraph(std::u32string_view text, std::span<Typeface* const> faces,
                                        bool tabularDigits) {
  if (text.empty()) return {};
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  const std::vector<uint32_t> codes(text.begin(), text.end());
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  for (size_t i = 0; i < faces.size(); ++i) raqm_set_freetype_face_range(shaper.get(), faces[i]->ForShaping(), i, 1);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  if (tabularDigits) raqm_add_font_feature(shaper.get(), "tnum", -1);
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
  constexpr float kEm = Typeface::kShapingEm * 64;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (const raqm_glyph_t& glyph : std::span(first, count)) {
    glyphs.push_back({faces[glyph.cluster], glyph.index, int(glyph.cluster), glyph.x_advance / kEm,
                      Vec2(glyph.x_offset, glyph.y_offset) / kEm});
  }
  return glyphs;
}

}  // namespace qv
