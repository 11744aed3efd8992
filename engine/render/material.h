#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace qv {

enum class Shading {
  Matte,   // lit per vertex: scenery
  Ground,  // as Matte, but lamps and headlights fall on it per pixel: roads and floors
  Glossy,  // lit per pixel and reflecting the sky: cars
  Unlit,
  // The far horizon: it surrounds the camera wherever that is, behind all else, and is never too far to be seen.
  // Earlier triangles hide later ones. A surface's alpha is how much of it shows through the haze.
  Backdrop,
};

enum class Blend { Opaque, Alpha, Additive };

struct Material {
  std::string name;
  Shading shading = Shading::Matte;
  Blend blend = Blend::Opaque;

  // For the mesh's painted surfaces. The colour's alpha is that of the whole mesh.
  Color color = kWhite;
  float smoothness = 0.5f;
  float metallic = 0;
  bool emissive = false;
  Color emission = kBlack;  // may be brighter than white

  std::shared_ptr<Texture> texture;  // multiplies the colour
  Vec2 textureOffset;
  Vec2 textureScale{1};
  bool textureIsGrain = false;  // near white, and left out at the lower quality levels
  float alphaCutoff = 0;        // pixels less opaque than this are left out

  bool writesDepth = false;  // though blended, it hides what is drawn after it, and shows in a depth texture
  bool twoSided = false;
  bool fogged = true;
  bool decal = false;  // lies on another surface and wins against it
  int order = 0;       // among blended things, lower draws first; equal ones far to near

  // For particles: a program in assets/shaders to use in place of "particle", and values for its own uniforms.
  std::string shader;
  std::vector<std::pair<std::string, float>> floats;
};

}  // namespace qv
