#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace qv {

// A lamp. The few that matter most to the camera light the world; sun and sky belong to the Environment.
class Light : public Component {
 public:
  enum class Kind { Point, Spot };

  Kind kind = Kind::Point;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;                  // metres
  float spotAngle = 50;              // degrees across, along the object's forward axis
  LayerMask litLayers = kAllLayers;  // with none it lights nothing and costs nothing, yet others may read it

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qv
