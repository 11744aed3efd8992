#pragma once

#include "engine/render/drawable.h"

namespace qv {

class Canvas;
class UiRect;

// A canvas's place among the things of the 3D picture, for as long as it is an outermost one in world space.
class WorldSign : public Drawable {
 public:
  explicit WorldSign(Canvas& canvas);

  Bounds BoundsIn(const View& view) const override;
  void Draw(const View& view) override;

 private:
  Canvas& canvas;
};

}  // namespace qv
