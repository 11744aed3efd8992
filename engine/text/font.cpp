/*
 * Searches a font's files in order for the first typeface available, or the first with a glyph for
 * a character, and returns null if there is none. The bold font is not searched; callers go
 * through Bold().
 */
#include "engine/text/font.h"

#include "engine/text/typeface.h"

namespace qv {

Font::Font(std::vector<std::string> files, std::shared_ptr<Font> bold)
    : files(std::move(files)), bold(std::move(bold)) {}

Typeface* Font::FirstFace() const {
  for (const std::string& file : files) {
    if (Typeface* face = Typeface::Named(file)) return face;
  }
  return nullptr;
}

Typeface* Font::FaceFor(char32_t character) const {
  for (const std::string& file : files) {
    Typeface* face = Typeface::Named(file);
    if (face && face->GlyphOf(character)) return face;
  }
  return nullptr;
}

}  // namespace qv
