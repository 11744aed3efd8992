#pragma once

#include "content/sounds/engine_sounds.h"
#include "vehicle_fx/exhaust/crackle_player.h"

namespace qv {

class CarController;

// What one car's engine sounds like.
struct EngineVoice {
  EngineKind kind = EngineKind::Four;
  float rasp = 0.3f;  // the three are volumes beside the exhaust note
  float intake = 0.35f;
  float whine = 0.05f;
  bool valves = false;  // an old engine ticks
};

struct Crackles {
  CracklePair brief;
  CracklePair rolling;
};

// Each adds the child "Engine Sounds", with a sound for outside and one for the cabin.
Crackles AddEngineSounds(CarController& car, const EngineVoice& voice);
void AddMotorSounds(CarController& car);

}  // namespace qv
