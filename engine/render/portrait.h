#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace qv {

// A still life that belongs to no scene: the picture of a car, a rim or a map in a list.
struct Portrait {
  struct Piece {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Mat4 placement{1};
    std::array<float, kLampCircuits> lamps{1};
  };

  std::vector<Piece> pieces;
  Atmosphere atmosphere;
  Vec3 eye{0, 1, -5};
  Vec3 lookAt;
  float fieldOfView = 30;
  float farClip = 1000;
  bool sky = false;  // or else a clear background
};

// `compose` runs, and the picture is taken, when the texture is first drawn, at the size it is drawn at (see
// Texture::PaintedToFit).
std::shared_ptr<Texture> PortraitTexture(IVec2 size, std::function<Portrait()> compose);

}  // namespace qv
