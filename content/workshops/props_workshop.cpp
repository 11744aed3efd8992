#include "content/props/smashable_props.h"
#include "content/workshops/workshops.h"
#include "content/workshops/yard.h"
#include "gameplay/racers/racer_ai.h"
#include "packages/vehicle/camera/car_camera.h"

namespace qv {
namespace {

// Its front wheels follow the player's camera.
void AddOnlooker(Scene& scene, Object& camera) {
  Object& car = Workshop::AddParkedCar(scene, "Onlooker", "pickup", {{9, 0, 30}, Euler(0, -90, 0)});
  car.Add<DriverAI>().targetTransform = camera;
}

}  // namespace

// One of each material in the car's way, and one of each beside it.
void Workshop::BuildProps(Scene& scene) {
  AddYard(scene);
  AddOnlooker(scene, AddPlayer(scene).Owner());
  for (const auto material : {PropMaterial::Wood, PropMaterial::Metal, PropMaterial::Glass, PropMaterial::Stone}) {
    const auto place = float(material);
    AddSmashableProp(scene, material, {0, 0, 25 + 15 * place});
    AddSmashableProp(scene, material, {place < 2 ? 3 * place - 6 : 3 * place - 3, 0, 5});
  }
}

}  // namespace qv
