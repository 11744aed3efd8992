/*
 * Renders cars, traffic and the pictures of the lists into three PNG sheets. WriteCarSheets
 * collects the textures for one sheet at a time, and WriteSheet reads each back and adds it to a
 * ContactSheet in that order. PlayerVehiclesManager must already have its vehicles.
 */
#include "app/player_vehicles_manager.h"
#include "contact_sheet.h"
#include "content/cars/driver_figure.h"
#include "content/cars/parts/car_part.h"
#include "content/cars/parts/spoilers.h"
#include "content/cars/parts/wheels.h"
#include "content/cars/traffic.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "sheets.h"

namespace qv {
namespace {

constexpr IVec2 kCell{512, 256};
constexpr Vec3 kFromFront{0.62f, 0.17f, 0.77f}, kFromRear{-0.5f, 0.2f, -0.84f};

using Pictures = std::vector<std::shared_ptr<Texture>>;

void AddFrontAndRear(Pictures& pictures, const std::vector<Portrait::Piece>& pieces, const Bounds& body) {
  const Vec3 middle = body.Centre() - kUp * 0.22f;
  for (const Vec3& side : {kFromFront, kFromRear}) {
    // The distance grows with the body: one 4.5 long and 1.4 high is seen from about 4.5 + 3.5 = 8
    // units away, as both sides are nearly unit vectors.
    Portrait portrait = StudioPortrait(middle + side * (body.Size().z + 2.5f * body.Size().y), middle);
    // The sun stands on the camera's side and higher, so the rear view is lit as well as the
    // front.
    portrait.atmosphere.towardsSun = side + kUp * 0.6f;
    portrait.fieldOfView = 19;
    portrait.pieces = pieces;
    // Captured by copy, since `portrait` ends with this turn of the loop.
    pictures.push_back(PortraitTexture(kCell, [portrait] { return portrait; }));
  }
}

Pictures Cars() {
  Pictures pictures;
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) {
    // A vehicle without a model is left out, and the later ones move up.
    if (const CarModel* model = CarModel::Keep(vehicle.vehiclePath)) {
      AddFrontAndRear(pictures, model->Pieces(model->livery.paint), model->mounts.body);
    }
  }
  return pictures;
}

Pictures Traffic() {
  Pictures pictures;
  for (const auto& kind : HighwayTraffic()) {
    const TrafficModel model(kind.trafficCar.name);
    AddFrontAndRear(pictures, model.Pieces(), model.mounts.body);
    // The far model is framed by the same body, so it can be held against the near one. With four
    // pictures a kind fills one row of the sheet.
    AddFrontAndRear(pictures, {{model.far, model.paints.front()}}, model.mounts.body);
  }
  return pictures;
}

Pictures ListPictures() {
  Pictures pictures;
  const auto add = [&](const std::string& path) { pictures.push_back(Resources::Load<Sprite>(path)->texture); };
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) add(vehicle.spritePath);
  for (int style = 1; style <= Wheels::kRimStyles; ++style) add(fmt::format("Sprites/Rims/{}", style));
  for (int style = 1; style <= Wheels::kTireStyles; ++style) add(fmt::format("Sprites/Tires/{}", style));
  for (int style = 1; style <= Spoilers::kStyles; ++style) add(fmt::format("Sprites/Spoilers/{}", style));
  const auto suit = std::make_shared<Material>(SuitMaterial(Color::Hex(0xD8202A), kWhite));
  // Square, 256 by 256. The lambda shares the suit and so keeps it alive.
  pictures.push_back(PortraitTexture(IVec2(kCell.y), [suit] { return DriverPortrait(suit, suit); }));
  return pictures;
}

void WriteSheet(const Pictures& pictures, const std::filesystem::path& png) {
  ContactSheet sheet(kCell);
  for (const auto& picture : pictures) sheet.Add(picture->ReadBack());
  sheet.Write(png);
}

}  // namespace

void WriteCarSheets(const std::filesystem::path& folder) {
  WriteSheet(Cars(), folder / "cars.png");
  WriteSheet(Traffic(), folder / "traffic.png");
  WriteSheet(ListPictures(), folder / "list_pictures.png");
}

}  // namespace qv
