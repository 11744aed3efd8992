/*
 * Turns a Landscape into what the engine can place: road pieces, the signs at either end of a race
 * and menu portraits. MakePieces furnishes the stretches, builds their asphalt and adds lamplight
 * at night. RoadPieces wraps the results in templates that call BuildPiece, while MakePortrait
 * lays the same pieces out as a picture, without colliders. Asphalt meshes and paint are held by
 * shared pointers, so the copies of a piece use the same ones.
 */
#include "content/maps/highway_map.h"

#include "app/layers.h"
#include "content/maps/asphalt.h"
#include "content/maps/highways/landscape.h"
#include "content/scenery/roadside.h"
#include "content/scenery/scenery_model.h"
#include "engine/physics/collider.h"
#include "gameplay/decorations/surfaces.h"

namespace qv {
namespace {

constexpr float kLength = HighwayMap::kPieceLength;
// The extra 4 makes the boxes of neighbouring pieces overlap, each reaching from z = -2 to 102, so
// that a car meets no gap at a joint.
constexpr Vec3 kBarrierSize{6, 12, kLength + 4};  // far more than is seen, so that nothing passes through or over it
constexpr Vec3 kGroundSize{40, 4, kLength + 4};
constexpr float kBarrierFriction = 0.05f;
constexpr int kPiecesInPortrait = 5;

// What all the pieces of one road share.
struct Paintwork {
  // Must stay declared before `material`, whose initialiser reads twoWay.
  std::shared_ptr<Texture> oneWay, twoWay;
  std::shared_ptr<Material> material;

  explicit Paintwork(Color tarmac)
      : oneWay(Asphalt::Markings(tarmac, false)),
        twoWay(Asphalt::Markings(tarmac, true)),
        material(
            std::make_shared<Material>(Material{.name = "Asphalt", .shading = Shading::Ground, .texture = twoWay})) {}
};

struct RoadPiece {
  std::shared_ptr<Mesh> asphalt;
  SceneryModel roadside;
};

// `count` pieces from that one on. Each is lit by its neighbours' lamps too.
std::vector<RoadPiece> MakePieces(const HighwayMap& map, int first, int count) {
  const Landscape& landscape = map.landscape();
  // A map leaves its entries in place when others are added, so the reference `stretch` below
  // survives the calls that make its neighbours.
  std::map<int, Stretch> stretches;
  const auto stretchAt = [&](int place) -> Stretch& {
    // Wraps round the loop: place -1, the neighbour before the first piece, becomes the last one.
    // Places below -kPieces would still come out negative.
    const int index = (place + Landscape::kPieces) % Landscape::kPieces;
    const auto [entry, isNew] = stretches.try_emplace(index, landscape, index);
    // Furnished once, when first asked for, so that a piece and its neighbours see the same lamps.
    if (isNew) landscape.pieces[index](entry->second);
    return entry->second;
  };

  std::vector<RoadPiece> pieces;
  for (int place = first; place < first + count; ++place) {
    const Stretch& stretch = stretchAt(place);
    // Ground more than 1 below the road at its edge means that the road is carried over a river or
    // gorge. The level area then shrinks to the road itself.
    const bool isBridge = stretch.OnGround(Asphalt::kHalfWidth, kLength / 2).y < -1;
    const float level = isBridge ? Asphalt::kHalfWidth : landscape.levelReach;
    SceneryModel::Setting setting{.air = landscape.air, .night = map.night};
    setting.shadedGround.area = {{-level, -kLength}, {level, 2 * kLength}};
    MeshBuilder asphalt = Asphalt::Strip(stretch.index);
    if (map.night) {
      for (int step : {-1, 1}) {
        for (Scenery::Lamp lamp : stretchAt(place + step).lamps) {
          // Moves a copy of the neighbour's lamp into this piece's coordinates: one at z = 95 in
          // the piece before lands at -5.
          lamp.position.z += float(step) * kLength;
          // Keeps the lamp if its range reaches into 0 to kLength. The one at -5 is 55 from the
          // middle, so it counts when its range exceeds 5.
          if (std::abs(lamp.position.z - kLength / 2) < kLength / 2 + lamp.range) setting.lampsAround.push_back(lamp);
        }
      }
      std::vector<Scenery::Lamp> lamps = stretch.lamps;
      lamps.insert(lamps.end(), setting.lampsAround.begin(), setting.lampsAround.end());
      // Has to happen before asphalt.Build() below turns the vertices into a mesh.
      BakeLamps(asphalt, lamps, landscape.air);
    }
    pieces.push_back({asphalt.Build(), {stretch, setting}});
  }
  return pieces;
}

void BuildPiece(Object& root, const RoadPiece& piece, const Paintwork& paint) {
  // Added before the barriers and the roadside, because the asphalt has to be the piece's first
  // renderer.
  Object& asphalt = root.AddChild("Asphalt");
  asphalt.SetLayer(Layer::Asphalt);
  auto& markings = asphalt.Add<RoadMaterialController>();
  markings.mRenderer = asphalt.Add<MeshRenderer>(piece.asphalt, paint.material);
  markings.oneWayTexture = paint.oneWay;
  markings.twoWayTexture = paint.twoWay;
  asphalt.Add<BoxCollider>(Vec3(0, -kGroundSize.y / 2, kLength / 2), kGroundSize);

  for (float side : Stretch::kSides) {
    Object& barrier = root.AddChild("Barrier");
    barrier.SetLayer(Layer::Barrier);
    // The inner face lies at kBarrierFace and the box reaches from y = -1 to 11, so it starts
    // below the road's surface.
    const Vec3 centre{side * (HighwayMap::kBarrierFace + kBarrierSize.x / 2), kBarrierSize.y / 2 - 1, kLength / 2};
    barrier.Add<BoxCollider>(centre, kBarrierSize).friction = kBarrierFriction;
  }
  piece.roadside.Show(root);
}

}  // namespace

std::span<const HighwayMap> HighwayMap::All() {
  // Holds functions rather than landscapes, so each landscape is built when it is first asked for.
  static constexpr std::array<HighwayMap, 5> kMaps{{
      {"City_Dawn", 3, false, CityAtDawn},
      {"Forest_Day_Foggy", 4, false, FoggyForest},
      {"Desert_Day", 5, false, Desert},
      {"City_Night", 6, true, CityAtNight},
      {"Highway_Night", 7, true, NightHighway},
  }};
  return kMaps;
}

const Atmosphere& HighwayMap::Air() const { return landscape().air; }

std::vector<Template> HighwayMap::RoadPieces() const {
  const Paintwork paint(landscape().tarmac);
  std::vector<Template> templates;
  for (RoadPiece& piece : MakePieces(*this, 0, Landscape::kPieces)) {
    // The name is formatted before the push, so the first piece is "Road 1". Copying `paint`
    // copies its pointers, and all the pieces keep one material.
    templates.push_back({fmt::format("Road {}", templates.size() + 1),
                         [piece = std::move(piece), paint](Object& root) { BuildPiece(root, piece, paint); }});
  }
  return templates;
}

Template HighwayMap::Surroundings() const { return landscape().horizon().Surroundings(Air()); }

Template HighwayMap::ClosedRoadSign() const {
  Scenery sign;
  sign.Put(Kit::RoadBlock("ROAD CLOSED"), {.yaw = 180});
  return {"Road Closed Sign", [model = SceneryModel(sign, {Air(), night})](Object& root) {
            model.Show(root);
            model.Solidify(root);
          }};
}

Template HighwayMap::FinishGantry() const {
  return {"Finish Gantry",
          [model = SceneryModel(Kit::ChequeredGantry("FINISH"), {Air(), night})](Object& root) { model.Show(root); }};
}

Portrait HighwayMap::MakePortrait(bool twoWay) const {
  const Landscape& place = landscape();
  Portrait portrait{.atmosphere = place.air,
                    .eye{0.6f, 3, 0},
                    .lookAt{0.6f, 3.6f, 40},
                    .fieldOfView = 50,
                    .farClip = 420,
                    .sky = true};
  portrait.pieces.push_back({place.horizon().Build(), Horizon::MakeMaterial()});
  const Paintwork paint(place.tarmac);
  // This material was made for this portrait alone, so changing its texture leaves the roads as
  // they are.
  if (!twoWay) paint.material->texture = paint.oneWay;
  const int first = FloorToInt(place.portraitFrom / kLength);
  // The eye is at z = 0, so the first piece starts behind it. With portraitFrom = 780, first is 7
  // and z is -80, and five pieces reach to 420, which is just the far clip. A start more than 80
  // into its piece would end the road short of that.
  Vec3 position = kForward * (float(first) * kLength - place.portraitFrom);
  for (const RoadPiece& piece : MakePieces(*this, first, kPiecesInPortrait)) {
    portrait.pieces.push_back({piece.asphalt, paint.material, Placement(position)});
    piece.roadside.AddTo(portrait, position);
    position.z += kLength;
  }
  return portrait;
}

}  // namespace qv
