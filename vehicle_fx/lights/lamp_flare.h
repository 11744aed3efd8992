#pragma once

#include "engine/scene/object.h"

namespace qv {

class LensFlare;
class Light;

// Gives the lens flare beside it the colour and strength of the light above it, fading with the camera's distance.
class QZ_LensFlare : public Component {
 protected:
  void OnCreate() override;
  void OnStep() override;

 private:
  Ref<Light> parentLight;
  Ref<LensFlare> flare;
};

}  // namespace qv
