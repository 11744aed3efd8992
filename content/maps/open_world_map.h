#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/props/smashable_props.h"
#include "engine/render/portrait.h"
#include "engine/scene/scene.h"

namespace qv {

class WorldPlan;

// The places of an open world that the game cares about. Every one is on the ground, with room for a car around it.
struct OpenWorldPlaces {
  // Where something smashable belongs.
  struct Prop {
    PropMaterial material;
    Vec3 ground;
    float yaw;
  };

  std::vector<Pose> spawnPoints;    // more than a full room has players
  std::vector<Pose> respawnPoints;  // along the roads, facing down them
  std::vector<Vec3> coinPoints;
  std::vector<Prop> props;
};

struct OpenWorld : OpenWorldPlaces {
  // To be made once, at the origin: the Environment, the horizon, and all that is seen and solid. What is driven on is
  // on Layer::Asphalt, and what is run into on Layer::Barrier.
  Template scenery;
};

// A place to roam, about a kilometre across around the origin and closed at its edges.
struct OpenWorldMap {
  static constexpr float kReach = 520;  // no car gets further than this along x or z

  std::string_view sceneName;
  int buildIndex;
  WorldPlan (*plan)();

  // Scenes 8 and 9, in order.
  static std::span<const OpenWorldMap> All();

  OpenWorld Build() const;

  // A view of its landmark for a menu card.
  Portrait MakePortrait() const;
};

}  // namespace qv
