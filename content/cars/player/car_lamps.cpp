/*
 * Fits a player's car with spotlights that fall on the road and with lamps that glow on its own
 * meshes. AddLamps gives the full body's head, tail and brake meshes to the
 * VehicleLightsController, and hangs two beams and a fill light from one child object. The other
 * glows go through CarLamp components, each of which ties one circuit of a mesh to the role that
 * lights it.
 */
#include "content/cars/player/car_lamps.h"

#include "app/layers.h"
#include "content/cars/player/player_car.h"
#include "engine/render/light.h"
#include "gameplay/player_car/vehicle_lights_controller.h"
#include "packages/vehicle/car_lamp.h"

namespace qv {
namespace {

using Role = CarLamp::Role;

// One light stands for both lamps. It is higher than they are, so that it falls on the road far ahead.
void AddBeam(Object& sources, const CarMounts& mounts, Role role, float range, float angle, float pitch) {
  // From 1.5 m up, a pitch of 6 degrees brings the middle of the beam to the road some 14 m ahead,
  // and one of 2 degrees some 43 m ahead.
  Object& beam = sources.AddChild("Beam", {0, 1.5f, mounts.body.max.z - 0.5f}, Euler(pitch, 0, 0));
  auto& light = beam.Add<Light>();
  light.kind = Light::Kind::Spot;
  light.color = Color::Hex(0xFFF4E0);
  light.range = range;
  light.spotAngle = angle;
  // The beam starts above the car and half a metre behind its nose, so without this mask it could
  // light the car's own bonnet.
  light.litLayers = ~MaskOf(Layer::PlayerCar);
  auto& lamp = beam.Add<CarLamp>(role);
  lamp.light = light;
  lamp.intensity = 9;
}

// Lights the car alone, from where the camera follows, so that its paint still shows at night.
void AddFillLight(Object& sources, const CarMounts& mounts) {
  auto& light = sources.AddChild("Fill Light", {0, mounts.body.max.y + 1.6f, mounts.body.min.z - 1.5f}).Add<Light>();
  light.range = 9;
  light.intensity = 0.14f;
  light.litLayers = MaskOf(Layer::PlayerCar);
}

// One mesh can take several of these: each call adds another CarLamp to the same object.
void AddCircuit(MeshRenderer& renderer, Role role, int circuit) {
  auto& lamp = renderer.Owner().Add<CarLamp>(role);
  lamp.renderer = renderer;
  lamp.circuit = circuit;
}

}  // namespace

void AddLamps(const PlayerCar& car) {
  const CarBody& body = car.body;
  auto& lights = car.root.Add<VehicleLightsController>();
  // Set before the calls below, which hang their lights from it.
  lights.lightSources = car.root.AddChild("Light Sources");
  lights.frontLights = {{body.headLamps, 0, 6}};
  lights.rearLights = {{body.tailLamps, 0, 3.6f, true}};
  lights.brakeLights = {{body.tailLamps, 0, 8}, {body.brakeLamps, 0, 8}};
  AddBeam(*lights.lightSources, car.model.mounts, Role::LowBeam, 85, 60, 6);
  AddBeam(*lights.lightSources, car.model.mounts, Role::HighBeam, 130, 40, 2);
  AddFillLight(*lights.lightSources, car.model.mounts);

  AddCircuit(body.trim, Role::Reverse, Circuit::Reverse);
  AddCircuit(body.trim, Role::LeftIndicator, Circuit::LeftIndicator);
  AddCircuit(body.trim, Role::RightIndicator, Circuit::RightIndicator);
  AddCircuit(body.middle, Role::LowBeam, Circuit::Head);
  // The tail circuit has the low beam's role too, so the front and rear of this model light up
  // together.
  AddCircuit(body.middle, Role::LowBeam, Circuit::Tail);
  AddCircuit(body.middle, Role::Brake, Circuit::Brake);
  AddCircuit(body.middle, Role::Reverse, Circuit::Reverse);
  AddCircuit(body.middle, Role::LeftIndicator, Circuit::LeftIndicator);
  AddCircuit(body.middle, Role::RightIndicator, Circuit::RightIndicator);
  AddCircuit(body.far, Role::LowBeam, Circuit::Head);
  AddCircuit(body.far, Role::LowBeam, Circuit::Tail);
  for (MeshRenderer* popUp : body.popUpLamps) AddCircuit(*popUp, Role::LowBeam, Circuit::Head);
}

}  // namespace qv
