#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace qv {

// The sky, the light that comes from it, and the air.
struct Atmosphere {
  Color zenith = Color::Hex(0x4F7FC9);
  Color horizon = Color::Hex(0xC9D1DC);  // also the fog's colour
  Color ground = Color::Hex(0x6B6B62);   // the light from below
  Vec3 towardsSun{-0.6f, 0.6f, -0.25f};
  Color sunColor = Color::Hex(0xFFF0DC);
  float sunIntensity = 1;
  float ambientIntensity = 1;
  float fogDensity = 0.003f;  // per metre
  float haze = 0;             // 0 to 1: how far up the sky the horizon's colour climbs
  float stars = 0;            // 0 none to 1 a clear night
  float clouds = 0;           // 0 none to 1 overcast
  float studioLights = 0;     // soft boxes overhead, seen only in reflections
};

// The last one enabled holds.
class Environment : public Component {
 public:
  Atmosphere atmosphere;

  static Environment* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qv
