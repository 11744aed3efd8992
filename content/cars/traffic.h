#pragma once

#include <vector>

#include "gameplay/traffic/traffic_pooling.h"

namespace qv {

// A Template for each vehicle in assets/data/traffic.json: "Traffic/van". Each copy takes the next of its colours.
void RegisterTraffic();

// All of them, with how many of each a highway has.
std::vector<QZ_TrafficPooling::TrafficCars> HighwayTraffic();

}  // namespace qv
