#pragma once

namespace qv {

struct PlayerCar;

// Headlights that light the road, and lamps that glow: head, tail, brake, reversing and indicators.
void AddLamps(const PlayerCar& car);

}  // namespace qv
