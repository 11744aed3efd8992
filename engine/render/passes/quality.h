#pragma once

#include "engine/render/renderer.h"

namespace qv {

// What a quality level spends.
struct Quality {
  int level;
  float detailReach;  // scales the distances at which near models give way to far ones
  int lampsInView;
  int lampsPerDraw;
  bool reflectionsPerPixel;
  bool clouds;
  bool grain;  // see Material::textureIsGrain

  static const Quality& OfLevel(int level);
};

inline const Quality& Quality::OfLevel(int level) {
  static constexpr std::array<Quality, Renderer::kQualityLevels.size()> kLevels{{
      {0, 0.5f, 2, 2, false, false, false},
      {1, 0.75f, 4, 2, true, false, false},
      {2, 1, 8, 3, true, true, true},
      {3, 1.8f, 16, 6, true, true, true},
  }};
  return kLevels[std::clamp(level, 0, int(kLevels.size()) - 1)];
}

}  // namespace qv
