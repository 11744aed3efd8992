// Writes contact sheets of the cars, the traffic and the parts into a folder: quorvane-car-sheet DIR

#include "app/player_vehicles_manager.h"
#include "content/cars/cars.h"
#include "content/cars/driver_figure.h"
#include "content/cars/parts/car_part.h"
#include "content/cars/parts/spoilers.h"
#include "content/cars/parts/wheels.h"
#include "content/cars/traffic.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/host/offscreen.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

constexpr IVec2 kCell{512, 256};
// Front and rear views come in pairs, so a row holds two cars, or one kind of traffic near and
// far.
constexpr int kColumns = 4;
// Directions from the car to the camera. Their lengths are about 1.003 and 0.998, so they hardly
// change the distance they are multiplied with.
constexpr Vec3 kFromFront{0.62f, 0.17f, 0.77f}, kFromRear{-0.5f, 0.2f, -0.84f};

using Pictures = std::vector<std::shared_ptr<Texture>>;

// The camera backs away with the size of the body, so that long and tall vehicles both fit: one
// 4.5 long and 1.2 high is seen from about 4.5 + 2.5 * 1.2 = 7.5.
void AddFrontAndRear(Pictures& pictures, const std::vector<Portrait::Piece>& pieces, const Bounds& body) {
  const Vec3 middle = body.Centre() - kUp * 0.22f;
  for (const Vec3& side : {kFromFront, kFromRear}) {
    Portrait portrait = StudioPortrait(middle + side * (body.Size().z + 2.5f * body.Size().y), middle);
    // The sun stands on the camera's side and higher up, so the side in view is the lit one in
    // both pictures.
    portrait.atmosphere.towardsSun = side + kUp * 0.6f;
    portrait.fieldOfView = 19;
    portrait.pieces = pieces;
    // The portrait is captured by value, so the callback does not depend on a local that ends with
    // this turn of the loop.
    pictures.push_back(PortraitTexture(kCell, [portrait] { return portrait; }));
  }
}

Pictures Cars() {
  Pictures pictures;
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) {
    // A vehicle whose model cannot be had is left out, and the sheet closes up around it.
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
    // The distant model is a single piece and is shown in the first paint only.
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
  // A square of 256 by 256, which WriteSheet centres in the wider cell.
  pictures.push_back(PortraitTexture(IVec2(kCell.y), [suit] { return DriverPortrait(suit, suit); }));
  return pictures;
}

void WriteSheet(const Pictures& pictures, const std::filesystem::path& file) {
  // Rounds up, so nine pictures take (9 + 3) / 4 = 3 rows.
  const int count = int(pictures.size()), rows = (count + kColumns - 1) / kColumns;
  constexpr Color kPaper = Color::Hex(0x59606C);
  Bitmap sheet(kCell * IVec2(kColumns, rows), kPaper);
  for (int i = 0; i < count; ++i) {
    const Bitmap picture = pictures[i]->ReadBack();
    // Rows fill from the greatest y downwards. Of nine pictures, number 5 goes to column 1 and row
    // 3 - 1 - 1 = 1, so its cell starts at (512, 256). A picture must not exceed the cell, or its
    // margin turns negative.
    const IVec2 corner = kCell * IVec2(i % kColumns, rows - 1 - i / kColumns) + (kCell - picture.Size()) / 2;
    for (IVec2 pixel; pixel.y < picture.Size().y; ++pixel.y) {
      for (pixel.x = 0; pixel.x < picture.Size().x; ++pixel.x) {
        const Color color = picture.At(pixel);
        // Blends by the picture's own alpha but writes an opaque pixel, so clear areas show the
        // paper.
        sheet.Set(corner + pixel, Lerp(kPaper, color.WithAlpha(1), color.a));
      }
    }
  }
  if (!sheet.WritePng(file)) Log::Error("[Sheets] Cannot write {}", file.string());
}

void WriteSheets(const std::filesystem::path& folder) {
  // Has to outlive all the drawing below, as the cars and textures are made while it runs.
  const Engine engine({});
  RegisterCars();
  if (!PlayerVehiclesManager::Instance()) return;
  Offscreen::Draw();  // makes the GL context
  std::filesystem::create_directories(folder);
  WriteSheet(Cars(), folder / "cars.png");
  WriteSheet(Traffic(), folder / "traffic.png");
  WriteSheet(ListPictures(), folder / "list_pictures.png");
}

}  // namespace
}  // namespace qv

int main(int count, char** arguments) {
  try {
    if (count != 2) throw std::runtime_error("Usage: quorvane-car-sheet DIR");
    qv::WriteSheets(arguments[1]);
  } catch (const std::exception& failure) {
    qv::Log::Error("[Sheets] {}", failure.what());
  }
  // Any logged error makes the exit status 1, even one after which the work went on, such as a
  // sheet that could not be written.
  return qv::Log::ErrorCount() > 0;
}
