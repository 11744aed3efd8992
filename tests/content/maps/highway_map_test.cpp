/*
 * Checks the highway maps piece by piece, with one test run per map. The pieces are laid end to
 * end, then probed with rays for ground and barriers, searched for geometry that reaches into the
 * lanes, and drawn to count triangles and draw calls. A separate test photographs the middle
 * marking from above in both traffic modes.
 */
#include "content/maps/highway_map.h"

#include "app/common_variables.h"
#include "app/layers.h"
#include "engine/host/application.h"
#include "engine/host/offscreen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/prefs.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

constexpr float kLength = HighwayMap::kPieceLength;

// One copy of each of a map's pieces, end to end from z = 0.
class Highways : public EngineTest, public testing::WithParamInterface<size_t> {
 protected:
  // Each test calls this first. The offset uses the number of pieces laid so far, so they start at
  // 0, one length, two lengths and so on. The frames at the end come before any ray is cast or
  // picture drawn.
  void Lay() {
    App().screenSize = {320, 180};
    Instantiate(map.Surroundings());
    for (const Template& piece : map.RoadPieces()) {
      pieces.push_back(&Instantiate(piece, kForward * kLength * float(pieces.size())));
    }
    Frames(2);
  }

  const HighwayMap& map = HighwayMap::All()[GetParam()];
  std::vector<Object*> pieces;
};

TEST_P(Highways, HaveGroundAndBarriersAllAlongAndNothingInTheLanes) {
  Lay();
  // Four samples per piece, with both ends included, so the joints between pieces are tried as
  // well as their middles.
  for (float z = 0; z <= kLength * float(pieces.size()); z += kLength / 4) {
    const auto ground = Physics::Raycast({0, 1, z}, -kUp, 2, MaskOf(Layer::Asphalt));
    ASSERT_TRUE(ground) << z;
    EXPECT_NEAR(ground->point.y, 0, 1e-3);
    for (Vec3 side : {kRight, -kRight}) {
      const auto barrier = Physics::Raycast({0, 1, z}, side, 20, MaskOf(Layer::Barrier));
      ASSERT_TRUE(barrier) << z;
      EXPECT_NEAR(barrier->distance, HighwayMap::kBarrierFace, 1e-3);
    }
  }

  // Room for a lorry, and for the camera above it.
  const Bounds clearway{{0.05f - HighwayMap::kBarrierFace, 0.1f, -kLength},
                        {HighwayMap::kBarrierFace - 0.05f, 5.5f, 2 * kLength}};
  // The clear space stops 0.05 short of each barrier face, starts 0.1 above the road and reaches
  // one length beyond either end, so parts that overhang a neighbouring piece are caught too.
  for (Object* piece : pieces) {
    const std::vector<MeshRenderer*> renderers = piece->GetAllInChildren<MeshRenderer>();
    EXPECT_FLOAT_EQ(renderers.front()->LocalBounds().Size().z, kLength);
    for (const MeshRenderer* renderer : renderers) {
      const Mesh& mesh = *renderer->slots.front().mesh;
      // Vertices are placed relative to their own piece, so the same box serves for every piece
      // however far along the road it lies.
      const Mat4 placement = renderer->Owner().WorldMatrix(piece->PrecisePosition());
      for (uint32_t index : mesh.Indices()) {
        const Vec3 point = placement * Vec4(mesh.Vertices()[index].position, 1);
        ASSERT_TRUE(IsFinite(point) && !clearway.Contains(point))
            << fmt::format("{} at {} {} {}", renderer->Owner().Path(), point.x, point.y, point.z);
      }
    }
  }
}

TEST_P(Highways, LeaveHalfOfAFramesBudgetToTheCars) {
  Lay();
  Object& camera = Build([](Object& object) { object.Add<Camera>().farClip = 500; });
  for (size_t piece = 0; piece < pieces.size(); ++piece) {
    // The camera stands in the middle of each piece in turn, so every stretch has to meet the
    // limits, not just the average.
    camera.SetPosition({0, 2.5f, kLength * (float(piece) + 0.5f)});
    Offscreen::Draw();
    EXPECT_LT(Renderer::Counted().triangles, 35'000) << piece;
    EXPECT_LT(Renderer::Counted().drawCalls, 100) << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(, Highways, testing::Range<size_t>(0, HighwayMap::All().size()),
                         [](const auto& info) { return std::string(HighwayMap::All()[info.param].sceneName); });

using RoadMarkings = EngineTest;

TEST_F(RoadMarkings, AreYellowInTheMiddleOnlyForTwoWayTraffic) {
  App().screenSize = {64, 64};
  // Looks straight down from a height of 2, so the centre pixel read below shows the marking near
  // the middle of the road.
  Build([](Object& object) { object.Add<Camera>(); }).SetPose({0.15f, 2, 52}, Euler(90, 0, 0));
  for (const auto& [trafficMode, yellow] : {std::pair(0, true), std::pair(1, false)}) {
    // The mode is stored before the piece is instantiated, and the piece is destroyed at the end
    // of the round so that it does not cover the next one.
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX, trafficMode);
    Object& piece = Instantiate(HighwayMap::All()[2].RoadPieces().front());
    Frames(2);
    const Color middle = Offscreen::Photograph().At({32, 32});
    // Yellow has much more red than blue, while in white or grey the two are nearly equal.
    EXPECT_EQ(middle.r - middle.b > 0.3f, yellow);
    piece.Destroy();
  }
}

}  // namespace
}  // namespace qv
