/*
 * Passes drags to the active player camera, if there is one, as fractions of the screen's height:
 * 108 pixels on a 1080-pixel-high screen are 0.1.
 */
#include "packages/vehicle/input/camera_drag_area.h"

#include "engine/host/application.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

void CameraDragArea::OnDrag(const Pointer& pointer) {
  if (CarCamera* camera = VehicleScene::Instance().activePlayerCamera) {
    camera->Drag(pointer.movement / float(App().screenSize.y));
  }
}

}  // namespace qv
