#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// What a player can tell at a glance.
struct GameState {
  struct Car {
    Vec3 position;
    float yaw;  // degrees, -180 to 180
    float kmh;
    int gear;  // 1 is first; -1 reverse
    float rpm;
  };

  struct Other {
    std::string kind;  // "traffic" or "player"
    Vec3 position;
    float kmh;
    std::string look;  // of a player's: "paint 7, rim 3, plate ADA 1"
    int emote = -1;
    Vec2 size{2, 5};  // its width and length
  };

  int scene;
  std::string screen;
  float timeScale;
  int errors;
  std::optional<Car> car;
  std::vector<Other> others;
};

GameState ReadGameState();

}  // namespace qv
