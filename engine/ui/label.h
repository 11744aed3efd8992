#pragma once

#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/ui/graphic.h"

namespace qv {

enum class Align { Start, Centre, End };  // left to right, or top to bottom

// Shaped text in any script and direction. It is shaped again only when something about it has changed.
class Label : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;
  float size = 32;    // the em, in canvas units
  float minSize = 0;  // when above 0, it shrinks as far as this to fit
  Align horizontal = Align::Start;
  Align vertical = Align::Centre;
  bool wraps = false;
  bool upperCase = false;
  bool richText = true;  // reads <b>, <size=40> and <color=#FFCC02>; off for anything a player wrote
  bool tabularDigits = false;
  float letterSpacing = 0;  // in ems
  float lineSpacing = 1.2f;
  Color shadow = kClear;

  // The room it would like: on one line, or wrapped to `width`.
  Vec2 PreferredSize(float width = INFINITY) const;

  // Whether it overflows its rectangle even at its smallest.
  bool IsClipped() const;
};

}  // namespace qv
