/*
 * Assembles a drivable car on one root object from its figures and its shape. The body and its
 * collider come first, then the controller, which is handed the body and four wheels, and last the
 * sounds and particles, which hold a reference to the controller and so need it to exist.
 */
#include "packages/vehicle/car_rig.h"

#include "packages/vehicle/car_particles.h"
#include "packages/vehicle/car_sounds.h"

namespace qv {
namespace {

// Cornering forces reach the body this far below its centre of mass, in half tracks: enough for it to lean, and never
// enough to tip it over.
constexpr float kLeanLever = 0.23f;

Body& AddBody(Object& root, const CarSpec& spec, const CarShape& shape) {
  Body& body = root.Add<Body>();
  body.mass = spec.mass;
  // Placed between the axles so that they carry the wanted shares. With axles at ±1.25 m and 0.55
  // on the front, it lies 0.125 m ahead of the middle.
  body.centreOfMass = {0, spec.centreOfMassHeight, Lerp(shape.rear.z, shape.front.z, spec.frontWeight)};
  body.angularDrag = 0.1f;
  body.continuous = true;

  // It ends above the sills, so that even a lowered car does not catch on the road.
  Bounds hull = shape.body;
  // For the stock shape this lifts the underside from 0.2 m to 0.9 × 0.31 = 0.279 m.
  hull.min.y = std::max(hull.min.y, shape.front.radius * 0.9f);
  BoxCollider& collider = root.Add<BoxCollider>(hull.Centre(), hull.Size());
  collider.friction = 0.12f;
  collider.bounce = 0.1f;
  return body;
}

CarWheel& AddWheel(Object& root, const CarSpec& spec, const CarShape& shape, bool isFront, bool isRight) {
  const CarShape::Axle& axle = isFront ? shape.front : shape.rear;
  const std::string name = std::string(isFront ? "Front" : "Rear") + (isRight ? "Right" : "Left");
  // At one radius above the ground, so that the tyre just touches y = 0.
  const Vec3 hub{isRight ? axle.halfTrack : -axle.halfTrack, axle.radius, axle.z};
  Object& mount = root.AddChild(name + "Suspension", hub + kUp * (spec.suspensionDistance / 2));

  WheelCollider& tyre = mount.Add<WheelCollider>();
  tyre.radius = axle.radius;
  tyre.suspensionDistance = spec.suspensionDistance;
  // Halved between left and right: 0.55 in front gives 0.275 for each front wheel and 0.225 for
  // each rear one, and the four add up to 1.
  tyre.weightShare = (isFront ? spec.frontWeight : 1 - spec.frontWeight) / 2;
  tyre.springRate = spec.springRate;
  // With the default figures, 0.5 - 0.23 × 0.76 puts it about 0.33 m up.
  tyre.rollCentre = spec.centreOfMassHeight - kLeanLever * axle.halfTrack;

  CarWheel& wheel = mount.Add<CarWheel>();
  wheel.wheelCollider = tyre;
  // A child of the root, not of the mount. CarWheel adds the mount's local position to the hub's
  // pose, which holds only while both share a parent.
  wheel.wheelModel = root.AddChild(name + "Wheel", hub);
  wheel.isFront = isFront;
  wheel.isRight = isRight;
  return wheel;
}

}  // namespace

CarController& RigCar(Object& root, const CarSpec& spec, const CarShape& shape) {
  Body& body = AddBody(root, spec, shape);
  // With all wheels driven the mean stands for both axles: radii of 0.30 and 0.34 m give 0.32 m.
  const float drivenRadius = spec.drive == DrivenWheels::FWD   ? shape.front.radius
                             : spec.drive == DrivenWheels::RWD ? shape.rear.radius
                                                               : (shape.front.radius + shape.rear.radius) / 2;
  CarController& car = root.Add<CarController>(spec, drivenRadius);
  car.rigid = body;
  car.frontLeftWheel = AddWheel(root, spec, shape, true, false);
  car.frontRightWheel = AddWheel(root, spec, shape, true, true);
  car.rearLeftWheel = AddWheel(root, spec, shape, false, false);
  car.rearRightWheel = AddWheel(root, spec, shape, false, true);
  root.Add<CarSounds>(car);
  root.Add<CarParticles>(car);
  return car;
}

}  // namespace qv
