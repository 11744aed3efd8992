#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/affine.h"
#include "engine/ui/drawing/polygon.h"
#include "engine/ui/drawing/ui_batches.h"

namespace qv {

struct Gradient {
  Color top;
  Color bottom;
};

struct Box {
  Rect rect;
  Vec4 radii;  // clockwise from the top left
  Gradient fill;
  float borderWidth = 0;
  Color borderColor;
  float softness = 0;
  Texture* texture = nullptr;
  Rect picture;  // where the whole texture would lie
};

// Turns one graphic's shapes and glyphs, given in its own units, into triangles.
class Painter {
 public:
  struct Place {
    Affine toPixels;
    Rect clip;
    float restingScale;  // that of toPixels while nothing is being zoomed
    bool onScreen;       // its pixels are the window's, and worth lining up with
  };

  Painter(UiBatches& batches, GlyphAtlas& atlas, const Place& place);
  Painter(const Painter&) = delete;

  ~Painter() { batches.EndPiece(); }

  // Either of these limits all that is painted afterwards. Angles run clockwise from the top.
  void KeepSide(const HalfPlane& side);
  void KeepSector(Vec2 centre, float startAngle, float sweep);

  void Shape(Box box);
  void Glyph(Typeface& face, unsigned glyph, Vec2 pen, float em, const Gradient& shades);

 private:
  // A convex part of what is kept.
  struct Region {
    std::optional<HalfPlane> seam;
    std::optional<HalfPlane> edge;  // smoothed where the brush can
  };

  bool SnapsToPixels() const;
  void Snap(Box& box) const;
  void PaintQuarter(const Box& box, int corner, const Rect& inner);
  void PaintFlat(const Rect& rect, const Box& box);
  void Emit(const Brush& brush, const Rect& rect, auto&& vertexAt);

  UiBatches& batches;
  GlyphAtlas& atlas;
  Place place;
  float scale;
  float glyphScale;
  std::array<Region, 2> regions;
  size_t regionCount = 1;
};

// The nearest of a few scales that glyphs are drawn at, so that a zoom does not make new ones in every frame.
float SteppedScale(float scale);

}  // namespace qv
