#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// Noise for textures that repeat: about -1 to 1, and the same at opposite edges of the unit square.
class TilingNoise {
 public:
  // The coarsest octave has `bumps` across the square; each further one has twice as many, half as high.
  TilingNoise(int bumps, int octaves, uint64_t seed);

  float operator()(Vec2 uv) const;

 private:
  struct Octave {
    int bumps;
    float height;
    std::vector<float> lattice;

    float At(Vec2 uv) const;
  };

  std::vector<Octave> layers;
};

}  // namespace qv
