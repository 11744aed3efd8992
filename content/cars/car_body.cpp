/*
 * Hangs a car's meshes on a scene object as child renderers, each with its own range of viewing
 * distance. The constructor adds the detailed pieces for close views, then one middle and one far
 * mesh, and CarBody keeps references to the renderers for later repainting or lighting. ShowCar
 * looks up the model, gives each wheel place a hub and a wheel, and builds the body last.
 */
#include "content/cars/car_body.h"

#include "content/cars/parts/wheels.h"

namespace qv {
namespace {

// Each renderer measures the distance to its own bounds, so the near and the far model overlap by half a car. A lamp
// at the far end of the body stays a car's length longer, so that its socket is never seen empty.
constexpr float kMiddleFrom = 15;
// The far mesh has wheels of its own, so it takes over before the separate wheels vanish at
// Wheels::kVisibleTo.
constexpr float kFarFrom = Wheels::kVisibleTo - 4.5f;
constexpr float kLampsTo = kMiddleFrom + 5;

MeshRenderer& AddPiece(Object& parent, std::string name, const Portrait::Piece& piece,
                       float visibleTo = Wheels::kVisibleTo) {
  auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(piece.mesh, piece.material);
  renderer.visibleTo = visibleTo;
  return renderer;
}

}  // namespace

CarBody::CarBody(Object& car, const CarModel& model)
    : root(car.AddChild("Body")),
      paint(AddPiece(root, "Paint", model.paint, kMiddleFrom)),
      trim(AddPiece(root, "Trim", model.trim, kMiddleFrom)),
      cabinTrim(AddPiece(root, "Cabin Trim", model.cabinTrim, kMiddleFrom + 1)),
      glass(AddPiece(root, "Glass", model.glass, kMiddleFrom + 1)),
      headLamps(AddPiece(root, "Head Lamps", model.headLamps, kLampsTo)),
      tailLamps(AddPiece(root, "Tail Lamps", model.tailLamps, kLampsTo)),
      brakeLamps(AddPiece(root, "Brake Lamps", model.brakeLamps, kLampsTo)),
      middle(AddPiece(root, "Middle Model", model.middle, kFarFrom)),
      far(AddPiece(root, "Far Model", model.far, INFINITY)),
      shadow(AddPiece(root, "Shadow", model.shadow, 4 * Wheels::kVisibleTo)) {
  middle.visibleFrom = kMiddleFrom - 0.3f;
  far.visibleFrom = kFarFrom - 0.3f;
  if (!model.popUpLamp) return;
  // Multiplying by (-1, 1, 1) mirrors across x = 0, so one hinge position and one mesh serve both
  // sides.
  for (const Vec3& side : {Vec3(1), Vec3(-1, 1, 1)}) {
    MeshRenderer& lamp =
        AddPiece(root, side.x > 0 ? "Right Pop-up" : "Left Pop-up", {model.popUpLamp, model.paint.material});
    lamp.Owner().SetLocalPosition(model.mounts.popUpHinge * side);
    lamp.Owner().SetLocalScale(side);
    popUpLamps.push_back(&lamp);
  }
}

// The middle and far meshes carry the body colour too; a repaint that missed them would show the
// old colour from a distance.
std::vector<MeshRenderer*> CarBody::Painted() const {
  std::vector<MeshRenderer*> painted{&paint, &middle, &far};
  painted.insert(painted.end(), popUpLamps.begin(), popUpLamps.end());
  return painted;
}

void AddWheel(Object& hub, const CarModel& model, const CarModel::WheelPlace& place) {
  Object& wheel = hub.AddChild("Factory Wheel", {}, place.turn);
  wheel.SetLocalScale(model.WheelScale());
  auto& renderer = wheel.Add<MeshRenderer>();
  renderer.visibleTo = Wheels::kVisibleTo;
  for (const Portrait::Piece& piece : model.WheelPieces()) renderer.slots.push_back({piece.mesh, piece.material});
}

CarBody ShowCar(Object& object, const std::string& vehiclePath, float steeringAngle) {
  const CarModel* model = CarModel::Keep(vehiclePath);
  if (!model) throw DataError(fmt::format("[Cars] The catalogue has no car at {}", vehiclePath));
  for (const CarModel::WheelPlace& place : model->WheelPlaces()) {
    // The car faces +z, so hubs with a positive z are the front ones, and they alone take the
    // steering angle.
    AddWheel(object.AddChild("Hub", place.hub, Euler(0, place.hub.z > 0 ? steeringAngle : 0, 0)), *model, place);
  }
  return {object, *model};
}

}  // namespace qv
