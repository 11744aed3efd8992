/*
 * Sets up a showroom for taking pictures of cars. The toolbar's buttons, or Return and the arrow
 * keys, tell the capturing manager to take a picture or change the car, and the manager works with
 * a recorder that sits on the camera's object.
 */
#include "app/tools/picture_studio.h"
#include "app/tools/scene_helpers.h"
#include "content/scenes/garage/rooms.h"
#include "content/workshops/toolbar.h"
#include "content/workshops/workshops.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "gameplay/player_car/car_look_controller.h"
#include "packages/screenshot/screenshot_recorder.h"

namespace qv {

void Workshop::BuildPictureStudio(Scene& scene) {
  AddShowroom(scene, {}).Add<Environment>().atmosphere = ShowroomLight();
  // Centred 1 below the origin and 2 high, so its top lies at height 0.
  scene.Add("Floor").Add<BoxCollider>(-kUp, Vec3(20, 2, 20));

  Object& eye = scene.Add("Camera", {5.2f, 1.5f, 6});
  eye.LookAt(kUp * 0.6f);
  eye.Add<Camera>().fieldOfView = 28;
  eye.Add<AudioListener>();
  eye.Add<GlobalHelper>();

  auto& studio = scene.Add("Picture Studio").Add<CarsImagesCapturingManager>();
  studio.spawnPosition = studio.Owner();
  studio.imageRecorder = eye.Add<ScreenshotRecorder>();
  studio.Owner().Add<CarsRecordingController>();

  const Widget buttons = Toolbar(scene);
  buttons.IconButton(Icon::Photo, ACTION(studio, Capture)).Shortcut(Key::Return);
  buttons.IconButton(Icon::Left, ACTION(studio, PrevCar)).Shortcut(Key::Left);
  buttons.IconButton(Icon::Right, ACTION(studio, NextCar)).Shortcut(Key::Right);
}

}  // namespace qv
