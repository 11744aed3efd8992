/*
 * Cuts boxes and glyphs into convex polygons with the vertex data their brushes need. Shape snaps
 * a box to pixels where that helps, then paints a flat middle and four quarters around it; Glyph
 * places an image from the atlas. Both end in Emit, which cuts a rectangle to the kept regions in
 * the graphic's units, maps it to pixels, clips it and adds it to the batches. The regions are
 * shared state, so KeepSide and KeepSector must come before the painting they are to limit.
 */
#include "engine/ui/drawing/painter.h"

#include "engine/render/texture.h"

namespace qv {
namespace {

constexpr float kLargestEm = 420;        // pixels; larger glyphs are magnified
constexpr float kSmallestEm = 4;         // pixels
constexpr float kLargestFineEm = 48;     // pixels; above this, fractions of a pixel do not show
constexpr float kLeastInnerArea = 2500;  // pixels; below this, more triangles cost more than the shading they save
// At 0.3 of the radius along both sides, a point is 0.7 * 1.414 = 0.99 radii from the arc's
// centre, just inside it.
constexpr float kCornerInset = 0.3f;     // of the radius: a square that far in is clear of the arc
constexpr float kNoBorder = -1e4f;
// The cut depth for regions without an edge, equal to that of a point one pixel inside one.
constexpr float kUncut = 1;
constexpr std::array<Vec2, 4> kCornerSides{Vec2{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

Vec4 Premultiplied(Color color) {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
  return {Vec3(straight) * straight.a, straight.a};
}

// Conversion to bytes truncates, so the half rounds: 0.5 becomes 128. Components must lie within 0
// to 1.
glm::u8vec4 Bytes(Vec4 color) { return color * 255.f + 0.5f; }

// Blends premultiplied colours, so a fade from white to transparent black stays white instead of
// turning grey.
glm::u8vec4 ShadeAt(const Gradient& gradient, const Rect& rect, float y) {
  return Bytes(
      Lerp(Premultiplied(gradient.bottom), Premultiplied(gradient.top), InverseLerp(rect.min.y, rect.max.y, y)));
}

bool IsClear(const Gradient& gradient) { return gradient.top.a <= 0 && gradient.bottom.a <= 0; }

Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

// What lies clockwise of a ray from the centre, for half a turn.
HalfPlane ClockwiseOf(Vec2 centre, float angle) {
  // The y axis points up: at 0 degrees the right side is kept, at 90 the lower one.
  return {centre, {std::cos(Radians(angle)), -std::sin(Radians(angle))}};
}

HalfPlane Opposite(const HalfPlane& side) { return {side.point, -side.inwards}; }

float RasterEm(float pixels) {
  // Steps limit how many sizes of a glyph the atlas is asked for: 13.3 becomes 13.25, and 60.4
  // becomes 60.
  const float step = pixels > kLargestFineEm ? 1 : 0.25f;
  return std::clamp(std::round(pixels / step) * step, kSmallestEm, kLargestEm);
}

}  // namespace

// Steps by a factor of 1.41. The 0.4 lets glyphs be magnified by about 15% before the next step:
// 1.1 gives 1, but 1.2 gives 1.41. The scale must be above zero.
float SteppedScale(float scale) { return std::exp2(std::ceil(2 * std::log2(scale) - 0.4f) / 2); }

Painter::Painter(UiBatches& batches, GlyphAtlas& atlas, const Place& place)
    : batches(batches),
      atlas(atlas),
      place(place),
      scale(place.toPixels.Scale()),
      glyphScale(place.restingScale * SteppedScale(scale / place.restingScale)) {}

void Painter::KeepSide(const HalfPlane& side) { regions[0].edge = side; }

// Halves, because more than half a turn is not convex.
void Painter::KeepSector(Vec2 centre, float startAngle, float sweep) {
  // From 0 with a sweep of 270, the halves run from 0 to 135 and from 135 to 270. Their common
  // side is a seam, which is cut sharply so that no smoothing shows between them.
  const HalfPlane secondHalf = ClockwiseOf(centre, startAngle + sweep / 2);
  regions = {Region{Opposite(secondHalf), ClockwiseOf(centre, startAngle)},
             Region{secondHalf, Opposite(ClockwiseOf(centre, startAngle + sweep))}};
  regionCount = 2;
}

void Painter::Emit(const Brush& brush, const Rect& rect, auto&& vertexAt) {
  if (rect.Empty()) return;
  const bool smooths = brush.kind == Brush::Kind::Shape || brush.kind == Brush::Kind::Picture;
  for (const Region& region : std::span(regions.data(), regionCount)) {
    Polygon polygon(rect);
    if (region.seam) polygon.Keep(*region.seam);
    if (const auto& edge = region.edge) {
      // Smoothing brushes keep one more pixel beyond the edge, where cutDepth falls to -1, to have
      // room for the fade. The others are cut right on it.
      polygon.Keep(smooths ? HalfPlane{edge->point - edge->inwards / scale, edge->inwards} : *edge);
    }
    for (Vec2& corner : polygon.Corners()) corner = place.toPixels(corner);
    polygon.Keep(place.clip);

    std::array<UiVertex, Polygon::kMostCorners> vertices;
    size_t count = 0;
    for (Vec2 corner : polygon.Corners()) {
      // Clipping may have made new corners, so each one is mapped back to units to get its own
      // vertex data.
      const Vec2 local = place.toPixels.Undo(corner);
      UiVertex& vertex = vertices[count++] = vertexAt(local);
      vertex.position = corner;
      vertex.cutDepth = region.edge ? region.edge->Depth(local) * scale : kUncut;
    }
    batches.Add(brush, {vertices.data(), count});
  }
}

bool Painter::SnapsToPixels() const {
  // Off its resting scale nothing is snapped, or edges would jump from pixel to pixel during a
  // zoom.
  const auto rests = [this](float length) { return std::abs(length / place.restingScale - 1) < 1e-4f; };
  const Affine& toPixels = place.toPixels;
  return place.onScreen && toPixels.IsUpright() && rests(toPixels.right.x) && rests(toPixels.up.y);
}

// A square box keeps its edges, to meet its neighbours. A round one keeps its size, so that a disc stays a disc.
void Painter::Snap(Box& box) const {
  const Rect exact = place.toPixels.Around(box.rect);
  // Slightly more than a half, so that a rounding error just below .5 still goes up. Square boxes
  // from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21 and still touch; a round one
  // 10.4 wide is 10 wide anywhere.
  const Vec2 min = glm::floor(exact.min + 0.501f);
  const Vec2 max = box.radii == Vec4() ? glm::floor(exact.max + 0.501f) : min + glm::floor(exact.Size() + 0.501f);
  // At least a pixel each way, so a thin line does not vanish.
  box.rect = {place.toPixels.Undo(min), place.toPixels.Undo(glm::max(max, min + 1.f))};
  if (box.borderWidth > 0) box.borderWidth = std::max(std::round(box.borderWidth * scale), 1.f) / scale;
}

void Painter::Shape(Box box) {
  if (box.borderColor.a <= 0) box.borderWidth = 0;
  if (IsClear(box.fill) && box.borderWidth <= 0) return;
  if (SnapsToPixels()) Snap(box);
  if (box.texture) box.texture->DrawnAt(box.picture.Size() * place.restingScale);
  const Vec2 size = box.rect.Size();
  // Comes after snapping, which may change the size. A radius of 50 on a box of 100 by 20 is cut
  // to 10. Softness raises the radii, which also keeps soft boxes off the flat path below.
  box.radii = glm::min(glm::max(box.radii, box.softness), std::min(size.x, size.y) / 2);

  const bool canBeFlat = place.onScreen && place.toPixels.IsUpright() && !box.texture && regionCount == 1;
  if (canBeFlat && box.radii == Vec4() && box.borderWidth <= 0) return PaintFlat(box.rect, box);

  const float roundest = std::max({box.radii[0], box.radii[1], box.radii[2], box.radii[3]});
  // With a radius of 20 and a scale of 1, no border and no softness, the inset is 6 + 1 = 7. A box
  // of 100 by 80 then has a middle of 86 by 66 pixels, worth painting apart; one of 60 by 50 has
  // 46 by 36, too little, so the middle shrinks to a point and the quarters cover everything.
  const float inset = roundest * kCornerInset + box.borderWidth + box.softness + 1 / scale;
  Rect inner{box.rect.min + inset, box.rect.max - inset};
  if (!canBeFlat || inner.Empty() || inner.Size().x * inner.Size().y * scale * scale < kLeastInnerArea) {
    inner = {box.rect.Centre(), box.rect.Centre()};
  }
  if (!IsClear(box.fill)) PaintFlat(inner, box);
  for (int corner = 0; corner < 4; ++corner) PaintQuarter(box, corner, inner);
}

void Painter::PaintFlat(const Rect& rect, const Box& box) {
  // Shaded by the whole box rather than this piece, so that the gradient runs on unbroken into the
  // quarters.
  Emit({Brush::Kind::Flat}, rect, [&](Vec2 point) { return UiVertex{.color = ShadeAt(box.fill, box.rect, point.y)}; });
}

// Within a quarter the radius is constant and the way from its arc's centre is linear, which keeps the shader short.
void Painter::PaintQuarter(const Box& box, int corner, const Rect& inner) {
  const Vec2 side = kCornerSides[corner], centre = box.rect.Centre(), half = box.rect.Size() / 2.f;
  const float radius = box.radii[corner];
  const UiVertex common{.radius = radius * scale,
                        .borderWidth = box.borderWidth > 0 ? box.borderWidth * scale : kNoBorder,
                        .sharpness = 1 / (1 + 2 * box.softness * scale),
                        .borderColor = Bytes(Premultiplied(box.borderColor))};
  const auto vertexAt = [&](Vec2 point) {
    UiVertex vertex = common;
    if (box.texture) vertex.uv = (point - box.picture.min) / box.picture.Size();
    // In pixels from the arc's centre, growing towards the corner. With a radius of 10 and a scale
    // of 1, the box's corner is at (10, 10), 14.1 away and so outside the arc.
    vertex.corner = ((point - centre) * side - half + radius) * scale;
    vertex.color = ShadeAt(box.fill, box.rect, point.y);
    return vertex;
  };

  const Brush brush{box.texture ? Brush::Kind::Picture : Brush::Kind::Shape, box.texture};
  // Room for the edge to fade beyond the box. Snapped edges lie between pixels and need no extra
  // one.
  const Vec2 far = centre + side * (half + box.softness + (SnapsToPixels() ? 0 : 1 / scale));
  const Vec2 near(side.x < 0 ? inner.min.x : inner.max.x, side.y < 0 ? inner.min.y : inner.max.y);
  // These two strips form an L around the middle. They must not overlap each other or it, or
  // translucent colours would be blended twice.
  Emit(brush, Between({centre.x, near.y}, far), vertexAt);
  Emit(brush, Between({near.x, centre.y}, {far.x, near.y}), vertexAt);
}

void Painter::Glyph(Typeface& face, unsigned glyph, Vec2 pen, float em, const Gradient& shades) {
  if (IsClear(shades)) return;
  const float rasterEm = RasterEm(em * glyphScale);
  float texel = em / rasterEm;
  int shift = 0;
  // At either limit the image may have to be stretched, so it cannot be shown pixel for pixel.
  if (SnapsToPixels() && rasterEm > kSmallestEm && rasterEm < kLargestEm) {
    const Vec2 exact = place.toPixels(pen);
    const float shifts = rasterEm > kLargestFineEm ? 1 : GlyphAtlas::kShifts;
    // With four shifts, say, an x of 10.3 gives pixel 10 and shift 1, while 10.9 gives pixel 11
    // and shift 0. Vertically the pen goes to a whole pixel. The clamp below catches halves that
    // round to -1 or to 4.
    const Vec2 pixel = glm::floor(exact + Vec2(0.5f / shifts, 0.5f));
    shift = int(std::clamp(std::round((exact.x - pixel.x) * shifts), 0.f, shifts - 1));
    pen = place.toPixels.Undo(pixel);
    texel = 1 / scale;
  }

  const GlyphAtlas::Entry& entry = atlas.Find(face, glyph, rasterEm, shift);
  const Rect rect{pen + Vec2(entry.corner) * texel, pen + Vec2(entry.corner + entry.size) * texel};
  Emit({Brush::Kind::Glyph}, rect, [&](Vec2 point) {
    // Atlas rows run downwards while y points up, hence the distance from the top. The gradient
    // spans this glyph's own image.
    const Vec2 inAtlas = Vec2(entry.place) + Vec2(point.x - rect.min.x, rect.max.y - point.y) / texel;
    return UiVertex{.uv = inAtlas / float(GlyphAtlas::kSide), .color = ShadeAt(shades, rect, point.y)};
  });
}

}  // namespace qv
