/*
 * Checks the car models as geometry, without driving them. Player cars and traffic are held to
 * triangle limits at each distance, and must carry their lamps, which are found by the circuit
 * stored in each vertex. Other tests make sure that a car's picture does not keep its model in
 * memory, and that traffic bodies differ from the player's.
 */
#include <set>

#include "app/player_vehicles_manager.h"
#include "content/cars/cars.h"
#include "content/cars/traffic.h"
#include "engine/host/offscreen.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

using testing::IsSupersetOf;

class CarDesigns : public EngineTest {
 protected:
  CarDesigns() { RegisterCars(); }
};

// A lamp that was lost from a mesh leaves no vertex with its circuit, so its number is missing
// from the returned set.
std::set<int> CircuitsOf(const Mesh& mesh) {
  std::set<int> circuits;
  for (const Vertex& vertex : mesh.Vertices()) circuits.insert(vertex.surface.circuit);
  return circuits;
}

// The limit applies to all the pieces together, while each piece must have at least one triangle
// of its own.
void ExpectSound(const std::vector<Portrait::Piece>& pieces, int mostTriangles) {
  int triangles = 0;
  for (const Portrait::Piece& piece : pieces) {
    EXPECT_GT(piece.mesh->TriangleCount(), 0) << piece.material->name;
    // An infinity or NaN in either the position or the normal survives the addition, so one test
    // of the sum covers both.
    EXPECT_TRUE(std::ranges::all_of(piece.mesh->Vertices(),
                                    [](const Vertex& vertex) { return IsFinite(vertex.position + vertex.normal); }));
    triangles += piece.mesh->TriangleCount();
  }
  EXPECT_LE(triangles, mostTriangles);
}

// A figure drawn beside the body leaves no trace, so a slip in a design would lose a lamp without a word.
TEST_F(CarDesigns, EveryPlayerCarHasAllItsLampsWithinItsTriangles) {
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) {
    SCOPED_TRACE(vehicle.vehiclePath);
    const CarModel* model = CarModel::Keep(vehicle.vehiclePath);
    ASSERT_TRUE(model);
    ExpectSound(model->Pieces(kWhite), 11000);
    ExpectSound({model->middle}, 1600);
    // The limits tighten with distance: 11000 triangles close by, 1600 for the middle model and
    // 600 for the far one. The far model is asked only for head and tail lamps.
    ExpectSound({model->far}, 600);
    EXPECT_THAT(CircuitsOf(*model->middle.mesh), IsSupersetOf<int>({Circuit::Head, Circuit::Tail, Circuit::Brake,
                                                                    Circuit::LeftIndicator, Circuit::RightIndicator}));
    EXPECT_THAT(CircuitsOf(*model->trim.mesh),
                IsSupersetOf<int>({Circuit::LeftIndicator, Circuit::RightIndicator, Circuit::Reverse}));
    EXPECT_THAT(CircuitsOf(*model->far.mesh), IsSupersetOf<int>({Circuit::Head, Circuit::Tail}));
    // Cars face along positive z, so the head lamps must sit more than 1 ahead of the origin and
    // the tail lamps more than 1 behind it.
    EXPECT_GT(model->mounts.headLamp.z, 1);
    EXPECT_LT(model->mounts.tailLamp.z, -1);
  }
}

// The list of cars paints every one of them, and a model that stayed for its picture would be held all game long.
TEST_F(CarDesigns, APictureOfACarLetsItsModelGoOnceItIsTaken) {
  const Vehicle& vehicle = PlayerVehiclesManager::Instance()->vehicles.back();
  // Only a weak pointer is kept, so the test itself does not hold the model alive and expired()
  // can tell whether anything else does.
  const std::weak_ptr<CarModel> model = Resources::Load<CarModel>(CarModel::ResourcePath(vehicle.vehiclePath));
  const auto picture = Resources::Load<Sprite>(vehicle.spritePath);
  ASSERT_TRUE(picture && picture->texture);
  Offscreen::Draw();  // for a context to paint in
  // The middle of the picture must be mostly opaque. Without this, an empty picture that never
  // used the model would pass the last check too.
  EXPECT_GT(picture->texture->ReadBack().At(picture->texture->Size() / 2).a, 0.5f);
  Resources::ReleaseUnused();
  EXPECT_TRUE(model.expired());
}

TEST_F(CarDesigns, TrafficShowsItsLampsNearAndFarWithinItsTriangles) {
  const auto traffic = HighwayTraffic();
  EXPECT_GE(traffic.size(), 8u);
  for (const auto& kind : traffic) {
    SCOPED_TRACE(kind.trafficCar.name);
    const TrafficModel model(kind.trafficCar.name);
    // The pieces seen from nearby share a limit of 1600, and the far mesh has its own of 520. Both
    // meshes must show indicators, unlike the far model of a player's car.
    ExpectSound(model.Pieces(), 1600);
    EXPECT_LE(model.far->TriangleCount(), 520);
    for (const auto& mesh : {model.near, model.far}) {
      EXPECT_THAT(CircuitsOf(*mesh),
                  IsSupersetOf<int>({Circuit::Head, Circuit::Tail, Circuit::LeftIndicator, Circuit::RightIndicator}));
    }
  }
}

// Traffic that shared a body with a car in the showroom would make that car look common on the road.
TEST_F(CarDesigns, NoTrafficKindWearsTheBodyOfAPlayersCar) {
  std::vector<std::pair<std::string, Bounds>> showroom;
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) {
    showroom.emplace_back(vehicle.vehiclePath, CarModel::Keep(vehicle.vehiclePath)->mounts.body);
  }
  for (const auto& kind : HighwayTraffic()) {
    const Bounds body = TrafficModel(kind.trafficCar.name).mounts.body;
    for (const auto& [path, playersBody] : showroom) {
      // Compares the two corners of the boxes and keeps the largest gap on any axis. Equal bodies
      // give 0; one that is only 0.03 longer at the nose gives 0.03 and passes. A failure means
      // that all six faces lie within 0.02 of each other.
      const Vec3 apart = glm::max(glm::abs(body.min - playersBody.min), glm::abs(body.max - playersBody.max));
      const float difference = std::max({apart.x, apart.y, apart.z});
      EXPECT_GT(difference, 0.02f) << kind.trafficCar.name << " has the body of " << path;
    }
  }
}

}  // namespace
}  // namespace qv
