#pragma once

#include <string>

#include "engine/scene/object.h"

namespace qv {

// Beside a camera: takes pictures of one object alone, on a clear background, into "pictures" in the data folder.
class ScreenshotRecorder : public Component {
 public:
  IVec2 size{1280, 720};

  // With the next frame that is drawn.
  void Capture(Object& object, std::string name);

 protected:
  void OnEnable() override;

 private:
  void Develop();

  Ref<Object> subject;  // empty while no picture is due
  std::string pictureName;
};

}  // namespace qv
