/*
 * Builds the road as a chain of pieces and keeps it endless by moving the pieces left behind to
 * its far end. The templates' lengths are worked out first, since laying the pieces and recycling
 * them both go by these lengths. The sign follows whichever piece is rearmost, so it is placed
 * again after each recycled piece.
 */
#include "gameplay/roads/road_pooling.h"

#include <numeric>

#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"

namespace qv {

namespace {

constexpr float kSignAheadOfRearmostPiece = 50;

}  // namespace

float QZ_RoadPooling::GetRoadLength(int roadIndex) const {
  Object& sample = Instantiate(roadObjects[roadIndex].roadObject);
  Bounds bounds;
  for (const MeshRenderer* renderer : sample.GetAllInChildren<MeshRenderer>()) {
    const bool isAsphalt = &renderer->Owner() != &sample && MaskOf(renderer->Owner().Layer()) == asphaltLayer;
    // The first renderer counts whatever its layer, so a template without asphalt still gets a
    // length. After it, only asphalt below the root widens the bounds.
    if (bounds.Empty() || isAsphalt) bounds.Include(renderer->WorldBounds());
  }
  sample.SetActive(false);
  sample.Destroy();
  return bounds.Size().z;
}

void QZ_RoadPooling::RecycleRoadsBehind(float z) {
  for (size_t piece = 0; piece < roads.size(); ++piece) {
    const Vec3 position = roads[piece]->Position();
    // A piece of length 60 at z = 0 moves once z passes 120. In a chain of ten such pieces it goes
    // to 600, just beyond the last one at 540.
    if (z <= position.z + 2 * LengthOfPiece(piece)) continue;
    const float chainLength = std::reduce(roadLength.begin(), roadLength.end()) * float(roadAmountInPool);
    roads[piece]->SetPosition({0, position.y, position.z + chainLength});
    UpdateClosedRoadSignPosition();
  }
}

void QZ_RoadPooling::UpdateClosedRoadSignPosition() {
  const auto rearmost = std::ranges::min_element(roads, {}, [](const Object* road) { return road->Position().z; });
  if (rearmost == roads.end()) return;
  Vec3 position = RoadClosedSign->Position();
  position.z = (*rearmost)->Position().z + kSignAheadOfRearmostPiece;
  RoadClosedSign->SetPosition(position);
}

void QZ_RoadPooling::EnableRoadClosedSign(bool enable) { RoadClosedSign->SetActive(enable); }

void QZ_RoadPooling::OnCreate() {
  for (int i = 0; i < int(roadObjects.size()); ++i) {
    roadLength.push_back(automaticRoadLength ? GetRoadLength(i) : manualRoadLength);
  }
  CreateRoads();
  UpdateClosedRoadSignPosition();
}

void QZ_RoadPooling::OnUpdate() { DebugLines::Box({}, {3 * roadWidth, 1, 10}, {0, 1, 0, 0.75f}); }

void QZ_RoadPooling::CreateRoads() {
  Object& allRoads = Owner().HomeScene().Add("All Roads");
  Vec3 position = firstRoadPosition;
  // Templates of length 60 and 40 alternate at 0, 60, 100 and 160 from the first position.
  for (size_t piece = 0; piece < roadAmountInPool * roadObjects.size(); ++piece) {
    roads.emplace_back(Instantiate(roadObjects[piece % roadObjects.size()].roadObject, allRoads, position));
    position.z += LengthOfPiece(piece);
  }
}

}  // namespace qv
