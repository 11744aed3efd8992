/*
 * Finds font files by name, opens them with FreeType and draws their glyphs as coverage images.
 * InstalledFonts indexes the font folders when it is constructed and owns each typeface it opens,
 * and Typeface::Named goes through it. Shaping and rasterising share one FT_Face at different
 * sizes, so both set their size through SetEm before they use it.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};

// FreeType's 26.6 fixed point: 12.25 pixels become 784.
FT_Pos ToFixed(float pixels) { return RoundToInt(pixels * 64); }

class InstalledFonts {
 public:
  InstalledFonts() {
    FT_Init_FreeType(&library);
    for (const char* folder : kFontFolders) Index(folder);
  }

  ~InstalledFonts() {
    // FT_Done_FreeType also frees the faces still open, so the typefaces must release theirs
    // first.
    opened.clear();
    FT_Done_FreeType(library);
  }

  Typeface* Named(const std::string& file) {
    // A null result is kept too, so a file that is missing is looked up and logged once.
    const auto [entry, isNew] = opened.try_emplace(file);
    if (isNew) entry->second = Open(file);
    return entry->second.get();
  }

 private:
  void Index(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         entry != end; entry.increment(error)) {
      // The first file of a name wins, so earlier folders take precedence over later ones. A
      // folder that does not exist yields no entries.
      paths.try_emplace(entry->path().filename(), entry->path());
    }
  }

  std::unique_ptr<Typeface> Open(const std::string& file) const {
    const auto path = paths.find(file);
    FT_Face face = nullptr;
    if (path != paths.end() && FT_New_Face(library, path->second.c_str(), 0, &face) == 0) {
      return std::make_unique<Typeface>(face);
    }
    Log::Error("[Font] {} is not installed, or cannot be read", file);
    return nullptr;
  }

  FT_Library library = nullptr;
  std::unordered_map<std::string, std::string> paths;
  std::unordered_map<std::string, std::unique_ptr<Typeface>> opened;
};

}  // namespace

Typeface* Typeface::Named(const std::string& file) { return Service<InstalledFonts>().Named(file); }

Typeface::Typeface(FT_Face face) : face(face) {
  const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // Without a usable value in the OS/2 table the default of 0.7 stays. A height of 1400 in 2000
  // units per em also gives 0.7.
  if (metrics && metrics->sCapHeight > 0) capHeight = float(metrics->sCapHeight) / face->units_per_EM;
}

Typeface::~Typeface() { FT_Done_Face(face); }

unsigned Typeface::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

FT_Face Typeface::ForShaping() {
  SetEm(kShapingEm);
  return face;
}

GlyphImage Typeface::Rasterise(unsigned glyph, float emPixels, float shift) {
  SetEm(emPixels);
  // Embedded bitmaps are refused because the shift below works on an outline.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = face->glyph;
  FT_Outline_Translate(&slot->outline, ToFixed(shift), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  const IVec2 size(slot->bitmap.width, slot->bitmap.rows);
  // The buffer belongs to the face's glyph slot, so the caller must copy it before another glyph
  // is loaded. A top of 9 with 12 rows puts the bottom at -3, below the baseline.
  return {slot->bitmap.buffer, slot->bitmap.pitch, size, {slot->bitmap_left, slot->bitmap_top - size.y}};
}

void Typeface::SetEm(float pixels) {
  // `em` mirrors the size set in the face, so no other code may change that. At 72 dpi a point is
  // a pixel.
  if (std::exchange(em, pixels) != pixels) FT_Set_Char_Size(face, 0, ToFixed(pixels), 72, 72);
}

}  // namespace qv
