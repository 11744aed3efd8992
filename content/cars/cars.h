#pragma once

#include <string>

#include "engine/render/portrait.h"

namespace qv {

// The car catalogue; each of its cars as a Template, a model and a Sprite; the traffic; wheels and spoilers.
void RegisterCars();

// A car from the front and one side, in its own colour, filling a picture twice as wide as it is high.
Portrait CarPortrait(const std::string& vehiclePath);

}  // namespace qv
