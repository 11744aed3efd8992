#pragma once

// The layers that objects are on, for cameras, rays and contacts.
namespace qv::Layer {

enum : int {
  Default = 0,
  Asphalt = 8,
  Barrier = 9,
  TrafficCar = 10,
  TrafficCarVolume = 11,
  Wheel = 12,
  PlayerCar = 13,
  Prop = 14,
  Debris = 15,
};

}  // namespace qv::Layer
