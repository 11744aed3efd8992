#pragma once

#include "content/cars/car_model.h"
#include "content/cars/driver_figure.h"

namespace qv {

class Label;
struct CarSpec;

// What moves inside a player's car: the instruments, the steering wheel, the gear lever and the driver.
struct Cabin {
  Object& root;
  Object& fittings;  // the meshes that only the driver sees
  Object& display;   // and the figures among the dials
  Label& gearText;
  DriverFigure driver;

  Cabin(Object& car, const CarModel& model, const CarSpec& spec);
};

}  // namespace qv
