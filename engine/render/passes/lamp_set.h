#pragma once

#include <span>
#include <vector>

#include "engine/render/view.h"

namespace qv {

class Light;

// A light as assets/shaders/lighting.glsl takes it, in the eye's space.
struct PackedLamp {
  Vec4 place;  // w: 1 / range²
  Vec4 color;
  Vec4 cone;  // how deep in the beam a direction lies is its dot product with xyz, plus w
};

// The few lights that matter most to one view.
class LampSet {
 public:
  void Clear() { lamps.clear(); }

  void AddWorld(const View& view, int most);

  // Fills `chosen` with the foremost that reach the box, and the rest of it with dark ones. Returns how many reach it.
  int Choose(const Bounds& bounds, LayerMask layer, std::span<PackedLamp> chosen) const;

 private:
  struct Lamp {
    PackedLamp packed;
    Bounds reach;
    LayerMask litLayers;
    float importance;
  };

  static Lamp Describe(const Light& light, const View& view);

  std::vector<Lamp> lamps;  // the most important first
};

}  // namespace qv
