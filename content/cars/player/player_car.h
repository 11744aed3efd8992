#pragma once

#include "content/cars/car_body.h"
#include "content/cars/player/cabin.h"
#include "content/cars/player/car_accessories.h"

namespace qv {

class CarController;

// A player's car while its template is being built: all that components may be wired to. Nothing has woken yet.
struct PlayerCar {
  Object& root;
  int id;  // in the catalogue
  const CarModel& model;
  CarController& controller;
  CarBody body;
  CarAccessories accessories;
  Cabin cabin;
};

void BuildPlayerCar(Object& root, int id, const std::string& vehiclePath, const CarModel& model);

}  // namespace qv
