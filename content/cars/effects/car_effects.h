#pragma once

namespace qv {

struct PlayerCar;

// Its engine's sound, its tailpipes with their smoke and flames, the glare of its lamps, and the motion of its pop-up
// headlights: as "effects" in the car's file describes them. The lamps must be there already.
void AddEffects(const PlayerCar& car);

}  // namespace qv
