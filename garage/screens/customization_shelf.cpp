/*
 * Turns a customization category into a shelf: a list of options and the functions that read, try
 * on, save and unlock a choice on one car. Of picks the builder; except for the body colour,
 * OfField ties the choice to one field of a part's record, and the builder adds the options and
 * the two lock functions. Building a shelf changes nothing on the car; calling preview or save
 * does. The functions refer to the car and its parts, and ask for the vehicle ID at the time of
 * the call.
 */
#include "garage/screens/customization_shelf.h"

#include "garage/catalogues/accessory_catalogues.h"
#include "garage/catalogues/vehicle_wheels.h"
#include "garage/catalogues/vehicles_colors_manager.h"
#include "garage/customization/vehicle_customizations_controller.h"

namespace qv {
namespace {

using Car = VehicleCustomizationsController;
using Shelf = CustomizationShelf;
using ColorPart = VehicleCustomization::Color;

// For a choice that is one field of a part's record.
template <class Part, class Record>
Shelf OfField(Part& part, int Record::*field, void (Part::*set)(int), void (Part::*save)()) {
  // The record in properties is what the car shows, the one in defaultProperties what was saved.
  // Both are read at the call, so the answers follow later changes. bind_front keeps the part's
  // address: preview(3) calls the setter on that part with 3, while save passes no ID, so the part
  // must already hold the choice.
  return {.active = [&part, field] { return part.properties.*field; },
          .saved = [&part, field] { return part.defaultProperties.*field; },
          .preview = std::bind_front(set, &part),
          .save = std::bind_front(save, &part)};
}

// Copies just the CatalogueEntry of an item, so the tint stays white and isFlag false.
void Stock(Shelf& shelf, const auto& entries) {
  for (const CatalogueEntry& entry : entries) shelf.options.push_back({entry});
}

// Fills in the four choice functions alone; the options and the lock functions are left empty for
// Colors to add.
Shelf PaintOf(Car& car, ColorPart part) {
  using Paint = VehiclesColorsController;
  using Spoiler = VehicleSpoilerManager;
  using Wheels = VehicleWheelManager;
  Paint& paint = *car.vehiclesColorsController;
  Wheels& wheels = *car.vehicleWheelsManager;
  switch (part) {
    case ColorPart::Windows:
      return OfField(paint, &PaintProperties::windowColorID, &Paint::SetWindowsColor, &Paint::SaveWindowsColor);
    case ColorPart::Spoiler:
      return OfField(*car.vehicleSpoilerManager, &SpoilerProperties::colorID, &Spoiler::SetSpoilerColor,
                     &Spoiler::SaveSpoilerColor);
    case ColorPart::Rims:
      return OfField(wheels, &WheelSettings::rimColorID, &Wheels::SetRimColorID, &Wheels::SaveRimColor);
    case ColorPart::Callipers:
      return OfField(wheels, &WheelSettings::calliperColorID, &Wheels::SetCalliperColor, &Wheels::SaveCalliperColor);
    default:
      // A part not named above is painted as the body. Its colour sits in element 0 of a list and
      // its setter takes that index as well, so OfField does not fit; at(0) throws if the list is
      // empty.
      return {.active = [&paint] { return paint.properties.bodyPartColorID.at(0); },
              .saved = [&paint] { return paint.defaultProperties.bodyPartColorID.at(0); },
              .preview = [&paint](int id) { paint.SetBodyPartColor(id, 0); },
              .save = [&paint] { paint.SaveBodyPartColor(0); }};
  }
}

Shelf Colors(Car& car, ColorPart part) {
  const auto* colors = VehiclesColorsManager::Instance();
  Shelf shelf = PaintOf(car, part);
  for (const auto& color : colors->allColors) {
    // The colours share one picture, and the tint is what tells them apart.
    shelf.options.push_back({{color.id, color.Pricing, colors->spritePath}, color.color});
  }
  // The part is copied because it is a local parameter that is gone by the time the shelf is used;
  // the car is held by reference. The lock is looked up with car, part and colour together.
  shelf.isUnlocked = [=, &car](int id) { return colors->IsColorUnlocked(car.vehicleID, part, id); };
  shelf.unlock = [=, &car](int id) { colors->SetColorUnlocked(car.vehicleID, part, id, true); };
  return shelf;
}

Shelf Rims(Car& car) {
  const auto* wheels = VehicleWheels::Instance();
  // Rims, tires, rim paint and calliper paint share one wheel manager and its WheelSettings
  // record; the member pointer given here decides which field this shelf reads.
  Shelf shelf = OfField(*car.vehicleWheelsManager, &WheelSettings::rimID, &VehicleWheelManager::SetRim,
                        &VehicleWheelManager::SaveRimID);
  Stock(shelf, wheels->rims);
  shelf.isUnlocked = [=, &car](int id) { return wheels->IsRimUnlocked(car.vehicleID, id); };
  shelf.unlock = [=, &car](int id) { wheels->SetRimUnlocked(car.vehicleID, id, true); };
  return shelf;
}

Shelf Tires(Car& car) {
  const auto* wheels = VehicleWheels::Instance();
  Shelf shelf = OfField(*car.vehicleWheelsManager, &WheelSettings::tireMaterialID,
                        &VehicleWheelManager::SetTireMaterial, &VehicleWheelManager::SaveTireMaterialID);
  Stock(shelf, wheels->tiresMaterials);
  shelf.isUnlocked = [=, &car](int id) { return wheels->IsTireMaterialUnlocked(car.vehicleID, id); };
  shelf.unlock = [=, &car](int id) { wheels->SetTireMaterialUnlocked(car.vehicleID, id, true); };
  return shelf;
}

Shelf Spoilers(Car& car) {
  const auto* spoilers = VehiclesSpoilers::Instance();
  Shelf shelf = OfField(*car.vehicleSpoilerManager, &SpoilerProperties::spoilerID, &VehicleSpoilerManager::SetSpoiler,
                        &VehicleSpoilerManager::SaveSpoiler);
  // The car's own fittings decide what is offered and in which order; the catalogue just supplies
  // the entry for the ID.
  for (const auto& fitting : car.vehicleSpoilerManager->supportedSpoilers) {
    shelf.options.push_back({spoilers->GetSpoilerByID(fitting.id)});
  }
  shelf.isUnlocked = [=, &car](int id) { return spoilers->IsSpoilerUnlocked(car.vehicleID, id); };
  shelf.unlock = [=, &car](int id) { spoilers->SetSpoilerUnlocked(car.vehicleID, id, true); };
  return shelf;
}

Shelf Neons(Car& car) {
  const auto* neons = VehicleNeonsManager::Instance();
  Shelf shelf = OfField(*car.vehicleNeonController, &NeonProperties::id, &VehicleNeonController::SetNeon,
                        &VehicleNeonController::SaveNeon);
  for (const auto& neon : neons->neons) {
    // ID 0 gets the disabled picture, and a white tint in place of its own colour.
    const std::string& picture = neon.id == 0 ? neons->listDisabledIconSpritePath : neons->listIconSpritePath;
    shelf.options.push_back({{neon.id, neon.Pricing, picture}, neon.id == 0 ? kWhite : neon.color});
  }
  // The ID comes before the car here, as with plates and flags, while rims, tires and spoilers
  // take the car first. Mind the order when copying a builder.
  shelf.isUnlocked = [=, &car](int id) { return neons->IsNeonUnlocked(id, car.vehicleID); };
  shelf.unlock = [=, &car](int id) { neons->SetNeonUnlocked(id, car.vehicleID, true); };
  return shelf;
}

Shelf Plates(Car& car) {
  const auto* plates = CarsNumbersPlatesManager::Instance();
  // front() needs at least one plate, which Of checks before it calls this. The first plate
  // answers for active and saved.
  Shelf shelf = OfField(*car.carPlateControllers.front(), &CarPlateProperties::backgroundID,
                        &CarPlateController::SetBackground, &CarPlateController::SaveBackground);
  Stock(shelf, plates->platesProperties);
  // Replaces the version from OfField, which would change the first plate and leave the others as
  // they were.
  shelf.preview = [&car](int id) {
    for (CarPlateController* plate : car.carPlateControllers) plate->SetBackground(id);
  };
  shelf.save = [&car] {
    for (CarPlateController* plate : car.carPlateControllers) plate->SaveBackground();
  };
  shelf.isUnlocked = [=, &car](int id) { return plates->IsLicensePlateUnlocked(id, car.vehicleID); };
  shelf.unlock = [=, &car](int id) { plates->SetLicensePlateUnlocked(id, car.vehicleID, true); };
  return shelf;
}

Shelf Flags(Car& car) {
  const auto* flags = VehicleFlagsData::Instance();
  Shelf shelf = OfField(*car.vehicleFlagsController, &FlagProperties::flagID, &VehicleFlagsController::SetFlagID,
                        &VehicleFlagsController::SaveFlagID);
  // The test runs before the entry is added, so the first item gets isFlag false and later ones
  // true: three items give false, true, true.
  for (const auto& flag : flags->flags) shelf.options.push_back({flag, kWhite, !shelf.options.empty()});
  shelf.isUnlocked = [=, &car](int id) { return flags->IsFlagUnlocked(id, car.vehicleID); };
  shelf.unlock = [=, &car](int id) { flags->SetFlagUnlocked(id, car.vehicleID, true); };
  return shelf;
}

}  // namespace

std::optional<CustomizationShelf> CustomizationShelf::Of(Car& car, VehicleCustomization::Type type,
                                                         ColorPart colorPart) {
  using Type = VehicleCustomization::Type;
  if (type == Type::Color) return Colors(car, colorPart);
  if (type == Type::Rims) return Rims(car);
  if (type == Type::Tires) return Tires(car);
  if (type == Type::Spoiler) return Spoilers(car);
  if (type == Type::Neon) return Neons(car);
  // A car without plate controllers falls through to nullopt, and so does a type with no builder.
  if (type == Type::LicensePlate && !car.carPlateControllers.empty()) return Plates(car);
  if (type == Type::Flags) return Flags(car);
  return std::nullopt;
}

}  // namespace qv
