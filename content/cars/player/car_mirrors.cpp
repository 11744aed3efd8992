/*
 * Builds the glass of a car's three mirrors as one mesh, textured with the picture from one camera
 * that looks back from the tail. Camera and glass hang from one object, which starts inactive;
 * MirrorSwitch turns it on and off with the interior view. The root must be under a car with a
 * CarLookController by the time the switch starts.
 */
#include "content/cars/player/car_mirrors.h"

#include "app/layers.h"
#include "content/cars/modeller/interior.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/player_car/car_look_controller.h"

namespace qv {
namespace {

constexpr IVec2 kPicture{384, 96};

// The picture costs a second view of the world, so it is only drawn for someone in the driver's seat.
class MirrorSwitch : public Component {
 public:
  explicit MirrorSwitch(Object& mirrors) : mirrors(mirrors) {}

 protected:
  void OnStart() override { look = Owner().GetInParents<CarLookController>(); }

  void OnLateUpdate() override { mirrors->SetActive(look->InteriorEnabled()); }

 private:
  Ref<Object> mirrors;
  Ref<CarLookController> look;
};

// Adds one pane, centred on its pose. It is made in a builder of its own so that the texture
// coordinates of this pane alone are squeezed into `shown`: for a range of 0.5 to 0.97, a u of 0
// becomes 0.5 and a u of 1 becomes 0.97.
void AddGlass(MeshBuilder& mesh, const Pose& pose, Vec2 size, const Rect& shown) {
  const Vec2 half = size / 2.f;
  MeshBuilder glass;
  glass.Quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, kPainted);
  for (Vertex& vertex : glass.vertices) vertex.uv = shown.min + vertex.uv * shown.Size();
  mesh.Append(glass, Placement(pose.position, pose.rotation));
}

}  // namespace

void BuildMirrors(Object& root, const CarModel& model) {
  Object& mirrors = root.AddChild("Glass");
  mirrors.SetActive(false);
  mirrors.SetLayer(Layer::PlayerCar);
  // On the root, not on the object it switches, so that it isn't turned off along with the glass.
  root.Add<MirrorSwitch>(mirrors);

  auto& camera = mirrors.AddChild("Rear View", {0, 1.2f, model.mounts.body.min.z}, Euler(1, 180, 0)).Add<Camera>();
  camera.target = Texture::Target(kPicture);
  // Looking back, the camera has the car's left on the right of its view. Flipped, the left half
  // of the picture belongs to the left mirror.
  camera.mirrored = true;
  camera.fieldOfView = 22;
  camera.farClip = 160;
  // The glass is on this layer as well, so the camera doesn't draw the surface that shows its own
  // picture.
  camera.visibleLayers = ~MaskOf(Layer::PlayerCar);

  MeshBuilder glass;
  const Vec3 door = model.mounts.doorMirror;
  // The inside mirror shows the middle of the picture, 0.64 of its width and 0.7 of its height.
  // The door mirrors take a half each, less a strip at the outer edge.
  AddGlass(glass, Interior::Layout(model.design).mirror, Interior::kMirrorSize, {{0.18f, 0.15f}, {0.82f, 0.85f}});
  AddGlass(glass, {door * Vec3(-1, 1, 1)}, Coachwork::kDoorMirrorSize, {{0.03f, 0}, {0.5f, 1}});
  AddGlass(glass, {door}, Coachwork::kDoorMirrorSize, {{0.5f, 0}, {0.97f, 1}});
  mirrors.Add<MeshRenderer>(glass.Build(), std::make_shared<Material>(Material{
                                               .name = "Mirror", .shading = Shading::Unlit, .texture = camera.target}));
}

}  // namespace qv
