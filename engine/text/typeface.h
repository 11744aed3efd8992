#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

struct FT_FaceRec_;

namespace qv {

// How much of each pixel a glyph covers, top row first. It holds until its typeface draws another.
struct GlyphImage {
  const uint8_t* coverage = nullptr;
  int pitch = 0;
  IVec2 size;
  IVec2 corner;  // the bottom left, from the pen
};

// One font file.
class Typeface {
 public:
  static constexpr float kShapingEm = 1024;  // pixels

  // Opened once, and kept until the engine stops. Null when the file is not installed.
  static Typeface* Named(const std::string& file);

  explicit Typeface(FT_FaceRec_* face);
  Typeface(const Typeface&) = delete;
  ~Typeface();

  unsigned GlyphOf(char32_t character) const;  // 0 when it has none

  float CapHeight() const { return capHeight; }  // in ems

  FT_FaceRec_* ForShaping();

  // `shift` moves it right by a fraction of a pixel.
  GlyphImage Rasterise(unsigned glyph, float emPixels, float shift);

 private:
  void SetEm(float pixels);

  FT_FaceRec_* face;
  float capHeight = 0.7f;
  float em = 0;
};

}  // namespace qv
