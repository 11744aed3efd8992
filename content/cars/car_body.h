#pragma once

#include <vector>

#include "content/cars/car_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace qv {

// The objects that show a player's car, for those who paint it, light it or fix things to it.
struct CarBody {
  Object& root;
  MeshRenderer &paint, &trim, &cabinTrim, &glass, &headLamps, &tailLamps, &brakeLamps, &middle, &far, &shadow;
  std::vector<MeshRenderer*> popUpLamps;  // each on its own hinge, shut

  // Adds a child called "Body" to the car.
  CarBody(Object& car, const CarModel& model);

  // All that shows the body's colour, each in its first slot.
  std::vector<MeshRenderer*> Painted() const;
};

// The factory's wheel, on an object that turns with the hub.
void AddWheel(Object& hub, const CarModel& model, const CarModel::WheelPlace& place);

// Dresses an object as a car that is only looked at: it stands on y = 0 and faces +z.
CarBody ShowCar(Object& object, const std::string& vehiclePath, float steeringAngle = 0);

}  // namespace qv
