/*
 * Measures, fits and paints text out of two caches: the shaped text, made anew when the text or
 * its style differs, and the block of glyphs placed for one room, made anew when the setting
 * differs. Shaped() drops the block whenever it shapes again, so SetIn() calls it before looking
 * at the block. Questions of layout such as PreferredSize() ask the shaped text alone, while
 * Paint() and CaretPosition() go through SetIn(), which settles the scale first and then places
 * the glyphs.
 */
#include "engine/ui/label.h"

#include "engine/ui/drawing/painter.h"

namespace qv {
namespace {

constexpr float kFitTolerance = 0.1f;
constexpr int kFitSteps = 8;
constexpr Vec2 kShadowOffset{0, -0.06f};  // in ems

}  // namespace

const ShapedText& Label::Shaped() const {
  const TextStyle style{font, size, letterSpacing, lineSpacing, upperCase, richText, tabularDigits};
  if (text != shapedSource || style != shapedStyle) {
    shapedSource = text;
    shapedStyle = style;
    shaped = ShapedText(text, style);
    block.reset();
  }
  return shaped;
}

float Label::SmallestScale() const { return minSize > 0 && minSize < size ? minSize / size : 1; }

float Label::WrapWidth(float width, float scale) const { return wraps ? width / scale : INFINITY; }

Vec2 Label::PreferredSize(float width) const { return Shaped().Extent(WrapWidth(width, 1)).size; }

float Label::LeastWidth() const { return (wraps ? Shaped().LongestWord() : PreferredSize().x) * SmallestScale(); }

float Label::LeastHeight(float width) const {
  return Shaped().Extent(WrapWidth(width, SmallestScale())).size.y * SmallestScale();
}

bool Label::IsClipped() const {
  const auto* rect = Owner().Get<UiRect>();
  return rect && Overflows(rect->Size());
}

bool Label::Overflows(Vec2 room) const { return !text.empty() && !Fits(room, SmallestScale(), true); }

bool Label::Fits(Vec2 room, float scale, bool maySplitWords) const {
  const TextExtent extent = Shaped().Extent(WrapWidth(room.x, scale));
  return (maySplitWords || !extent.splitsWord) && extent.size.x * scale <= room.x + kFitTolerance &&
         (extent.size.y - extent.leading) * scale <= room.y + kFitTolerance;
}

// Bisects between the smallest scale and 1. From 0.5, eight halvings leave a gap of about 0.002.
// It returns the lower end, the last scale that passed, or the smallest scale even when that does
// not fit.
float Label::ScaleToFit(Vec2 room) const {
  float fitting = SmallestScale(), tooLarge = 1;
  if (fitting == 1 || Fits(room, 1, false)) return 1;
  for (int step = 0; step < kFitSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (Fits(room, middle, false) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

const Label::Block& Label::SetIn(Vec2 room) const {
  const ShapedText& current = Shaped();
  const Setting setting{room, SmallestScale(), wraps, horizontal};
  if (!block || block->setting != setting) {
    const float scale = ScaleToFit(room);
    const float width = WrapWidth(room.x, scale);
    block = Block{setting, scale, current.Extent(width).size * scale};
    current.Place(width, ShareBefore(horizontal), block->glyphs);
  }
  return *block;
}

// Spare room may be negative: centred text that is 40 too wide then sticks out by 20 on either
// side. As y grows upwards, the vertical share comes off the top.
Vec2 Label::TopLeft(const Block& set, const Rect& rect) const {
  const Vec2 spare = rect.Size() - set.size;
  return {rect.min.x + spare.x * ShareBefore(horizontal), rect.max.y - spare.y * ShareBefore(vertical)};
}

float Label::CaretPosition(int count) const {
  const UiRect& own = *Ref(Owner().Get<UiRect>());
  const Vec2 room = own.Size();
  const Block& set = SetIn(room);
  // The rectangle is laid out around the pivot as origin, so the result is already relative to it.
  // Reading `shaped` directly is fine here because SetIn() has just brought it up to date.
  return TopLeft(set, {-own.pivot * room, (1.f - own.pivot) * room}).x + shaped.CaretOffset(count) * set.scale;
}

void Label::Paint(Painter& painter, const Rect& rect, Color tint) const {
  if (text.empty() || color.a <= 0) return;
  const Block& set = SetIn(rect.Size());
  const Vec2 topLeft = TopLeft(set, rect);
  const auto paint = [&](Vec2 offset, auto&& colorOf) {
    for (const PlacedGlyph& glyph : set.glyphs) {
      const float em = glyph.size * set.scale;
      const Color shown = colorOf(glyph) * tint;
      painter.Glyph(*glyph.face, glyph.id, topLeft + glyph.pen * set.scale + offset * em, em, {shown, shown});
    }
  };
  // The shadow and glyphs with a colour of their own take only the label's alpha, so they fade
  // along with it.
  const Color fade = kWhite.WithAlpha(color.a);
  if (shadow.a > 0) paint(kShadowOffset, [&](const PlacedGlyph&) { return shadow * fade; });
  paint({}, [&](const PlacedGlyph& glyph) { return glyph.color ? *glyph.color * fade : color; });
}

}  // namespace qv
