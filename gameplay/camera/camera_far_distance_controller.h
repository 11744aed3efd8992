#pragma once

#include "engine/scene/object.h"

namespace qv {

class Camera;

// Keeps a camera seeing as far as the settings say.
class CameraFarDistanceConroller : public Component {
 public:
  Ref<Camera> thisCam;  // the one beside it, unless set

  void ApplyCameraSettings();

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace qv
