#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace qv {

// A short chain of road pieces, one of each template, that keeps ahead of the player along +z.
class RoadsController : public Component {
 public:
  struct RoadObject {
    Template road;
    float roadLength;
  };

  struct Piece {
    Ref<Object> object;
    float roadLength;
  };

  float roadsWidth = 10;  // |x| from which a car has left the road
  std::vector<RoadObject> roads;
  int maxRoadsCountInPool = 4;
  Template roadClosedSign;

  Ref<Object> playerVehicle;
  std::vector<Piece> roadsInPool;  // the rearmost first

  void CreateRoads();

 protected:
  NEEDS_WIRING(roadClosedSign)

  void OnStep() override { ReAlignRoads(); }

 private:
  void ReAlignRoads();
  void UpdateRoadsPositions();

  Ref<Object> sign;
};

}  // namespace qv
