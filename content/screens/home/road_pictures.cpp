/*
 * Supplies the pictures on the menu cards, in two ways. Those of a RoadPicture are staged:
 * StagingOf lists a road and some cars, Compose turns the list into a portrait, and PictureOf
 * keeps the resulting sprite for later calls. Those of a highway are loaded as ready sprites, by
 * the name of its scene.
 */
#include "content/screens/home/road_pictures.h"

#include <map>

#include "app/scene_loader.h"
#include "content/cars/car_model.h"
#include "content/maps/highway_map.h"
#include "engine/core/service.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

// Tall pictures go on the five mode cards, and wide ones on the two traffic cards, which have more
// room each.
constexpr IVec2 kTall{448, 560};
constexpr IVec2 kWide{1024, 560};
constexpr float kNightLift = 2;  // or the cars, which have no lamps on, would be lost in the dark

// Few kinds, as each is modelled when its picture is first seen.
constexpr const char* kHatchback = "Cars/hatchback";
constexpr const char* kCoupe = "Cars/coupe";
constexpr const char* kSuv = "Cars/suv";

constexpr uint32_t kRed = 0xD8202A, kOrange = 0xFF7A1A, kYellow = 0xFFC814, kBlue = 0x2458E0, kCyan = 0x12B8E0;
constexpr uint32_t kWhitePaint = 0xEEF0F4;

// Lanes lie 3.6 apart, with centres at x = 1.8 and 5.4 and their mirror images. With yaw 0 a car
// shows its back to the camera; 180 turns it round to be oncoming, as on the left side of the
// two-way scenes.
struct StagedCar {
  const char* path;
  uint32_t paint;
  Vec2 place;  // x and z
  float yaw = 0;
};

// The camera stands behind the first car.
struct Staging {
  int buildIndex;
  bool twoWay;
  IVec2 size;
  // Must not be empty, since Compose reads the first car to place the camera.
  std::vector<StagedCar> cars;
};

Staging StagingOf(RoadPicture picture) {
  switch (picture) {
    case RoadPicture::Career:
      return {3, true, kTall, {{kCoupe, kRed, {1.8f, 9}, 205}, {kSuv, kWhitePaint, {5.4f, 30}}}};
    case RoadPicture::Endless:
      return {4,
              true,
              kTall,
              {{kHatchback, kOrange, {1.8f, 9}}, {kSuv, kWhitePaint, {5.4f, 22}}, {kCoupe, kBlue, {-1.8f, 26}, 180}}};
    case RoadPicture::TimeAttack:
      return {5, false, kTall, {{kCoupe, kYellow, {1.8f, 9}, -14}, {kHatchback, kBlue, {5.4f, 24}}}};
    case RoadPicture::FreeRide: return {7, true, kTall, {{kSuv, kWhitePaint, {1.8f, 9.5f}, 10}}};
    case RoadPicture::Online:
      return {6,
              false,
              kTall,
              {{kCoupe, kCyan, {1.8f, 9}}, {kCoupe, kRed, {-0.9f, 15}}, {kHatchback, kYellow, {4.8f, 19}}}};
    case RoadPicture::OneWay:
      return {3,
              false,
              kWide,
              {{kHatchback, kOrange, {1.8f, 10}},
               {kSuv, kWhitePaint, {5.4f, 16}},
               {kCoupe, kBlue, {-1.8f, 15}},
               {kCoupe, kYellow, {-5.4f, 22}}}};
    // Serves TwoWay, the one picture without a case of its own.
    default:
      return {4,
              true,
              kWide,
              {{kHatchback, kOrange, {1.8f, 10}},
               {kSuv, kWhitePaint, {5.4f, 20}},
               {kCoupe, kRed, {-1.8f, 13}, 180},
               {kSuv, kBlue, {-5.4f, 22}, 180}}};
  }
}

// Turns a build index into a position by taking off the first one: if the first were 3, index 5
// would give All()[2]. This holds only while the build indexes run without gaps and in the order
// of All().
const HighwayMap& MapAt(int buildIndex) {
  return HighwayMap::All()[buildIndex - SceneLoader::HighwayGameScenesBuildIndexes.front()];
}

Portrait Compose(const Staging& staging) {
  const HighwayMap& map = MapAt(staging.buildIndex);
  Portrait portrait = map.MakePortrait(staging.twoWay);
  const float x = staging.cars.front().place.x;
  // The eye is at z = 0 in the first car's lane, 9 to 10 behind it, and looks slightly down: 0.9
  // lower over a distance of 40.
  portrait.eye = {x, 2.5f, 0};
  portrait.lookAt = {x, 1.6f, 40};
  portrait.fieldOfView = 48;
  if (map.night) portrait.atmosphere.ambientIntensity *= kNightLift;
  for (const StagedCar& car : staging.cars) {
    const CarModel* model = CarModel::Keep(car.path);
    // A model that can't be had is left out and the rest of the scene is still composed. The
    // camera doesn't depend on it, as it uses only the place.
    if (!model) continue;
    const Mat4 placement = Placement({car.place.x, 0, car.place.y}, Euler(0, car.yaw, 0));
    std::ranges::move(model->Pieces(Color::Hex(car.paint), placement), std::back_inserter(portrait.pieces));
  }
  return portrait;
}

// Each is taken once, however often the player comes home.
struct TakenPictures {
  std::map<RoadPicture, Sprite> sprites;
};

}  // namespace

Sprite PictureOf(RoadPicture picture) {
  // The first request creates an empty entry, and filling it through this reference is what spares
  // later calls the work.
  Sprite& sprite = Service<TakenPictures>().sprites[picture];
  if (!sprite) {
    const Staging staging = StagingOf(picture);
    // The staging is captured by copy, as the scene may be composed after this function has
    // returned.
    sprite.texture = PortraitTexture(staging.size, [staging] { return Compose(staging); });
  }
  return sprite;
}

Sprite PictureOfHighway(int buildIndex) {
  return *Resources::Keep<Sprite>(fmt::format("Maps/{}", MapAt(buildIndex).sceneName));
}

// Asking for the list also fills the cache, so the menus later find the staged sprites already
// there.
std::vector<Sprite> PicturesOnTheWayToARun() {
  using enum RoadPicture;
  std::vector<Sprite> pictures;
  for (const RoadPicture picture : {Career, Endless, TimeAttack, FreeRide, Online, OneWay, TwoWay}) {
    pictures.push_back(PictureOf(picture));
  }
  for (const HighwayMap& map : HighwayMap::All()) pictures.push_back(PictureOfHighway(map.buildIndex));
  return pictures;
}

}  // namespace qv
