#pragma once

#include <vector>

#include "content/cars/car_model.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "online/online_highway_game.h"

namespace qv {

// The meshes and figures of one kind of traffic, shared by every copy.
struct TrafficModel {
  CarDesign design;
  CarMounts mounts;
  std::shared_ptr<Mesh> near, far, axle;
  Portrait::Piece shadow;
  std::vector<std::shared_ptr<Material>> paints;
  float mass;  // kg
  float maximumSpeed;
  size_t copies = 0;

  // `name` is that of a file in assets/cars/traffic, and of its Template.
  explicit TrafficModel(const std::string& name);

  std::vector<Portrait::Piece> Pieces() const;
};

// A Template for each vehicle in assets/data/traffic.json: "Traffic/van". Each copy takes the next of its colours.
void RegisterTraffic();

// All of them, with how many of each a highway has.
std::vector<QZ_TrafficPooling::TrafficCars> HighwayTraffic();

// The same vehicles as a room's objects, in about the same mix.
std::vector<TrafficVehicle> OnlineTraffic();

}  // namespace qv
