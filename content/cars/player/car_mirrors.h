#pragma once

#include <string>

#include "content/cars/car_model.h"

namespace qv {

// Of the Template that BuildMirrors makes for a car.
inline std::string MirrorsPath(const std::string& vehiclePath) { return vehiclePath + "/Mirrors"; }

// The glass of all three mirrors, showing what one camera at the car's tail sees.
void BuildMirrors(Object& root, const CarModel& model);

}  // namespace qv
