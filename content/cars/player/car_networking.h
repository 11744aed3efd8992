#pragma once

namespace qv {

struct PlayerCar;

// What a car needs in a room: its stream, its name tag and its emotes. Only the emotes work outside one.
void AddNetworking(const PlayerCar& car);

}  // namespace qv
