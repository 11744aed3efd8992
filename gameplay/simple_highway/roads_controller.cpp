/*
 * Lays the road pieces end to end from the rearmost one, whose position anchors the chain, and
 * moves that piece to the far end once the player is well past it.
 */
#include "gameplay/simple_highway/roads_controller.h"

namespace qv {
namespace {

constexpr float kRoadLeftBehind = 100;  // m

// One that is where it belongs is left alone, as moving it disturbs its colliders.
void Place(Object& object, Vec3 position) {
  if (object.Position() != position) object.SetPosition(position);
}

}  // namespace

void RoadsController::CreateRoads() {
  for (int i = 0; i < std::min(int(roads.size()), maxRoadsCountInPool); ++i) {
    roadsInPool.push_back({Instantiate(roads[i].road), roads[i].roadLength});
  }
  sign = Instantiate(roadClosedSign);
  if (!roadsInPool.empty()) UpdateRoadsPositions();
}

void RoadsController::ReAlignRoads() {
  if (!playerVehicle || roadsInPool.empty()) return;
  const Piece& rearmost = roadsInPool.front();
  if (playerVehicle->Position().z > rearmost.object->Position().z + rearmost.roadLength + kRoadLeftBehind) {
    // The next piece becomes the anchor where it already lies, so only the old one has to move.
    // With 50 m pieces and the rearmost at z 0, this happens beyond z 150.
    std::ranges::rotate(roadsInPool, roadsInPool.begin() + 1);
  }
  UpdateRoadsPositions();
}

void RoadsController::UpdateRoadsPositions() {
  Vec3 end = roadsInPool.front().object->Position();
  Place(*sign, end + Vec3(0, 1, roadsInPool.front().roadLength / 2));
  for (const Piece& piece : roadsInPool) {
    Place(*piece.object, end);
    end.z += piece.roadLength;
  }
}

}  // namespace qv
