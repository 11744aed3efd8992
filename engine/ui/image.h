#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/graphic.h"

namespace qv {

// What an image shows: a texture, a glyph of an icon font, or nothing, which is a plain shape.
struct Sprite {
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Font> font;
  char32_t glyph = 0;

  explicit operator bool() const { return texture || glyph; }

  bool operator==(const Sprite&) const = default;
};

class Image : public Graphic {
 public:
  enum class Fit { Contain, Cover, Stretch };
  enum class FillMethod { Horizontal, Vertical, Radial };

  Sprite sprite;
  Fit fit = Fit::Contain;

  Vec4 cornerRadii;                  // clockwise from the top left; more than fits makes a pill or a disc
  std::optional<Color> bottomColor;  // a gradient from `color` down to this
  float borderWidth = 0;             // inside the edge; with a clear colour it makes a ring
  Color borderColor = kWhite;
  float softness = 0;  // blurs the edge by this much: a shadow or a glow

  // How much of it shows: from the left, from the bottom, or clockwise from `fillStartAngle` (degrees from the top).
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillStartAngle = 0;

  void Paint(Painter& painter, const Rect& rect, Color tint) const override;

 private:
  void PaintShape(Painter& painter, Rect rect, Color tint) const;
  void PaintIcon(Painter& painter, const Rect& rect, Color tint) const;
  void LimitToFill(Painter& painter, const Rect& rect) const;
  bool IsBar() const;
  Rect Fitted(const Rect& rect, Vec2 proportions) const;
};

}  // namespace qv
