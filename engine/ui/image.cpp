/*
 * Turns an image's settings into calls on a painter: first a cut for a partial fill, then either
 * an icon's glyph or a shape that may carry a texture. Plain horizontal bars skip the cut and get
 * a shorter rectangle instead. A glyph takes precedence over a texture if the sprite has both.
 */
#include "engine/ui/image.h"

#include "engine/text/typeface.h"
#include "engine/ui/drawing/painter.h"

namespace qv {
namespace {

Gradient ShadesOf(const Image& image, Color tint) {
  return {image.color * tint, image.bottomColor.value_or(image.color) * tint};
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect, Color tint) const {
  if (fillAmount <= 0 || rect.Empty()) return;
  if (fillAmount < 1 && !IsBar()) LimitToFill(painter, rect);
  if (sprite.glyph) {
    PaintIcon(painter, rect, tint);
  } else {
    PaintShape(painter, rect, tint);
  }
}

// A plain bar is drawn shorter rather than cut off, so that it keeps its round end.
bool Image::IsBar() const { return fillMethod == FillMethod::Horizontal && !sprite && borderWidth <= 0; }

void Image::LimitToFill(Painter& painter, const Rect& rect) const {
  // Only the coordinate along the fill matters. A rectangle from x = 0 to 200 filled to 0.25 has
  // its edge at 50, and the inward direction (-1, 0) keeps what lies left of it.
  const Vec2 edge = Lerp(rect.min, rect.max, fillAmount);
  switch (fillMethod) {
    case FillMethod::Horizontal: return painter.KeepSide({edge, {-1, 0}});
    case FillMethod::Vertical: return painter.KeepSide({edge, {0, -1}});
    case FillMethod::Radial: return painter.KeepSector(rect.Centre(), fillStartAngle, fillAmount * 360);
  }
}

Rect Image::Fitted(const Rect& rect, Vec2 proportions) const {
  if (fit == Fit::Stretch) return rect;
  // The scale each axis would need. A 50 x 50 picture in a 200 x 100 rectangle gives 4 and 2:
  // Contain takes 2 and yields 100 x 100, Cover takes 4 and yields 200 x 200, both centred.
  const Vec2 ratio = rect.Size() / proportions;
  const Vec2 half = proportions * (fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.f;
  return {rect.Centre() - half, rect.Centre() + half};
}

void Image::PaintShape(Painter& painter, Rect rect, Color tint) const {
  if (IsBar()) rect.max.x = Lerp(rect.min.x, rect.max.x, fillAmount);
  Box box{rect, cornerRadii, ShadesOf(*this, tint), borderWidth, borderColor * tint, softness, sprite.texture.get()};
  if (box.texture) {
    box.picture = Fitted(rect, box.texture->Size());
    // With Contain this shrinks the box to the picture, so that corners and border follow its
    // edges; with Cover it cuts the picture off at the rectangle.
    box.rect = rect.Intersection(box.picture);
  }
  painter.Shape(box);
}

// An icon font's em square stands on its baseline.
void Image::PaintIcon(Painter& painter, const Rect& rect, Color tint) const {
  Typeface* face = sprite.font ? sprite.font->FaceFor(sprite.glyph) : nullptr;
  if (!face) return;
  // The largest centred square that fits, so an icon is not distorted.
  const float em = std::min(rect.Size().x, rect.Size().y);
  painter.Glyph(*face, face->GlyphOf(sprite.glyph), rect.Centre() - em / 2, em, ShadesOf(*this, tint));
}

}  // namespace qv
