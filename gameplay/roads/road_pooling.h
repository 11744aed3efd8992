#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace qv {

// An endless road: copies of a few templates, laid end to end along +z, of which the rearmost is moved to the front.
class QZ_RoadPooling : public Component {
 public:
  struct RoadObjects {
    Template roadObject;
  };

  Ref<Object> RoadClosedSign;
  int roadAmountInPool = 10;  // copies of the whole list of templates
  bool automaticRoadLength = true;
  float manualRoadLength = 60;
  LayerMask asphaltLayer = 0;            // one layer: what a template's length is measured by
  std::vector<RoadObjects> roadObjects;  // in the order in which they repeat
  Vec3 firstRoadPosition{0};
  float roadWidth = 13.5f;  // a third of the guide that development builds draw at the origin

  std::vector<float> roadLength;   // of each template
  std::vector<Ref<Object>> roads;  // piece i is a copy of template i mod their number

  float GetRoadLength(int roadIndex) const;

  // Moves each piece that lies more than its own length behind `z` to the front.
  void RecycleRoadsBehind(float z);

  void UpdateClosedRoadSignPosition();
  void EnableRoadClosedSign(bool enable);

 protected:
  NEEDS_WIRING(RoadClosedSign)
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void CreateRoads();

  float LengthOfPiece(size_t piece) const { return roadLength[piece % roadLength.size()]; }
};

}  // namespace qv
