#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace qv {

// The light that a lamp throws on the ground before it, laid there as a glowing card: far cheaper than a Light, for
// the many lamps that only need to be seen on the road. It lies in its object's plane, reaching along its forward axis
// and widening as it goes. All of them together are one draw.
class LightPool : public Component {
 public:
  Color color = kWhite;
  float brightness = 1;  // 0 is none; it scales the colour's alpha
  float length = 20;     // metres
  float width = 7;       // metres, at the far end

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qv
