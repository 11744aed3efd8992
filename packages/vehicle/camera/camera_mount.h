#pragma once

#include "engine/scene/object.h"

namespace qv {

// A place on a car for the camera, which looks along this object's forward axis.
class CameraMount : public Component {
 public:
  enum class Kind { FirstPerson, Wheel };

  Kind kind;

  explicit CameraMount(Kind kind) : kind(kind) {}
};

}  // namespace qv
