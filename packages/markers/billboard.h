#pragma once

#include "engine/scene/object.h"

namespace qv {

// Keeps a sign in the world turned to the camera, and large enough to read.
class Billboard : public Component {
 public:
  float metresPerUnit = 0.01f;
  float steadyFrom = 10;  // m: between these two distances it keeps its size on the screen
  float steadyTo = 40;
  float hideNearer = 0;  // m: nearer than this its canvas is off, for what it stands on is plain to see

 protected:
  void OnLateUpdate() override;
};

}  // namespace qv
