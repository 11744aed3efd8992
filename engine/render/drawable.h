#pragma once

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace qv {

// Something in the world that draws itself, in its turn among the blended things: particles, a canvas on a dashboard.
class Drawable {
 public:
  static constexpr int kOverAllElse = 1000;  // a draw order

  Drawable() = default;
  Drawable(const Drawable&) = delete;

  virtual ~Drawable() { SetInWorld(false); }

  // It is drawn only while this is on.
  void SetInWorld(bool value);

  // Around all that it would draw, in the eye's space; empty if this view is not to show it.
  virtual Bounds BoundsIn(const View& view) const = 0;

  // As Material::order.
  virtual int DrawOrder() const { return 0; }

  // Depth is tested and not written, both faces show, and blending expects premultiplied alpha. It may change the
  // program, vertex array, textures and blend function; the rest it must leave as it was.
  virtual void Draw(const View& view) = 0;

  // One that only fills the shared quad batch gives its material here, and its quads in AddQuads. Those that give the
  // same material and come one after another in the drawing order are then drawn in a single call.
  virtual const Material* QuadMaterial() const { return nullptr; }

  virtual void AddQuads(const View& /*view*/) {}

 private:
  bool inWorld = false;
};

}  // namespace qv
