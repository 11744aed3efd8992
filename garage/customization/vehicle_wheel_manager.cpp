/*
 * Builds a car's wheels from catalogue models and dresses them from the live record. A new size
 * rebuilds whole wheels, a new rim is refitted on the tyres that are there, and materials and
 * colours only change what is fitted. Each step calls the ones that depend on it, so a setter
 * enters the chain at the step for its own field. After a rebuild the suspension is applied again,
 * as it scales the built wheels.
 */
#include "garage/customization/vehicle_wheel_manager.h"

#include "app/layers.h"
#include "engine/scene/resources.h"
#include "gameplay/player_car/wheel_caliper.h"
#include "garage/catalogues/vehicle_wheels.h"
#include "garage/catalogues/vehicles_colors_manager.h"
#include "garage/customization/fitting.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

// With three paths, size 5 takes the last and -1 the first. `paths` must not be empty.
const std::string& InSize(const std::vector<std::string>& paths, int rimSize) {
  return paths[std::clamp(rimSize, 0, int(paths.size()) - 1)];
}

void SetMaterialOfNamed(Object& model, std::string_view word, const std::string& materialPath) {
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
    // The word may stand anywhere in the name, but its case counts: "FrontTire" matches "Tire" and
    // "tire" does not.
    if (renderer->Owner().name.find(word) != std::string::npos) Fitting::SetMaterial(*renderer, materialPath);
  }
}

void RemoveRenderers(Object& model) {
  for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
    renderer->SetEnabled(false);
    renderer->Remove();
  }
}

}  // namespace

std::vector<PartField> VehicleWheelManager::Fields(WheelSettings& record) const {
  const VehicleWheels& wheels = *VehicleWheels::Instance();
  const auto& colors = VehiclesColorsManager::Instance()->allColors;
  // A rim material is checked against the materials of the rim that the record names when the
  // fields are made. After a rim has been read, the fields must therefore be made anew, as Mend()
  // does.
  return {PartField::Id(Key("{}tireMaterialID"), record.tireMaterialID, wheels.tiresMaterials),
          PartField::Id(Key("{}rimID"), record.rimID, wheels.rims),
          PartField::Id(Key("{}rimMaterialID"), record.rimMaterialID, wheels.GetRimByID(record.rimID).materials),
          PartField::Index(Key("{}rimSize"), record.rimSize, wheels.tiresMeshes.size()),
          PartField::Id(Key("{}rimColor"), record.rimColorID, colors),
          PartField::Id(Key("{}calliperColor"), record.calliperColorID, colors)};
}

void VehicleWheelManager::Setup() {
  Load();
  UnlockDefaultParts();
  ApplySettings();
}

void VehicleWheelManager::UnlockDefaultParts() const {
  using enum VehicleCustomization::Color;
  VehicleWheels::SetTireMaterialUnlocked(vehicleID, settings.tireMaterialID, true);
  VehicleWheels::SetRimUnlocked(vehicleID, settings.rimID, true);
  VehiclesColorsManager::SetColorUnlocked(vehicleID, Rims, settings.rimColorID, true);
  VehiclesColorsManager::SetColorUnlocked(vehicleID, Callipers, settings.calliperColorID, true);
}

void VehicleWheelManager::ApplySettings() {
  ChangeRimSize();
  Resources::ReleaseUnused();
}

void VehicleWheelManager::ChangeRimSize() {
  const auto wheels = Ref(Owner().Get<CarController>())->Wheels();
  // Before the first build the car still shows the wheel models it came with. They lose their
  // renderers, but the objects stay.
  if (activeParts.empty()) {
    for (const CarWheel* wheel : wheels) RemoveRenderers(*wheel->wheelModel);
  }
  TakeWheelsOff();
  // Holders and wheels are paired by index, so wheelsTransforms has to follow the order of the
  // car's Wheels() and may not be longer.
  for (size_t i = 0; i < wheelsTransforms.size(); ++i) {
    activeParts.push_back(BuildWheel(*wheels.at(i), *wheelsTransforms[i]));
  }
  ChangeTireMaterial();
  ChangeRim();
  ChangeCalliperColor();
  // New tyres come without the player's scale, which the suspension puts back. Before its first
  // load this does nothing.
  if (customizationsController && customizationsController->vehicleSuspensionsController) {
    customizationsController->vehicleSuspensionsController->ApplyProperties();
  }
}

void VehicleWheelManager::TakeWheelsOff() {
  // The list is emptied before the loop starts, so activeParts never holds wheels that are being
  // taken off.
  for (const Part& part : std::exchange(activeParts, {})) {
    // A calliper that does not spin has moved out of its tyre, to a pivot of its own.
    if (part.calliper->Parent() != part.tire) Fitting::TakeOff(part.calliper->Parent());
    // The rim and brake disk are fitted under the tyre and need no call of their own.
    Fitting::TakeOff(part.tire);
  }
}

auto VehicleWheelManager::BuildWheel(const CarWheel& wheel, Object& holder) const -> Part {
  const VehicleWheels& catalogue = *VehicleWheels::Instance();
  Object& tire = Fitting::Fit(InSize(catalogue.tiresMeshes, settings.rimSize), holder);
  // At its first load the suspension records this scale as the stock one, and later scales are
  // multiples of it.
  tire.SetLocalScale(wheel.isFront && applyFrontWheelsCustomScale ? frontWheelsScale : wheelsScale);
  tire.SetLocalRotation(Euler(wheel.isRight ? wheelRotationsRight : wheelRotationsLeft));
  const Part part{.tire = tire,
                  .brakeDisk = Fitting::Fit(catalogue.brakeDiskPath, tire),
                  .calliper = Fitting::Fit(catalogue.calliperPath, tire),
                  .wheelCollider = wheel.wheelCollider,
                  .isFrontWheel = wheel.isFront};
  if (addWheelsCalipers) {
    auto& follower = part.calliper->Add<WheelCaliper>();
    follower.wheelCollider = part.wheelCollider;
    follower.brakeDisk = part.brakeDisk;
  }
  return part;
}

void VehicleWheelManager::ChangeRim() {
  const VehicleWheels::Rim& rim = VehicleWheels::Instance()->GetRimByID(settings.rimID);
  for (Part& part : activeParts) {
    // Wheels fresh from BuildWheel() have no rim yet; on a change of rim alone, the old one goes
    // here.
    Fitting::TakeOff(part.rim);
    part.rim = Fitting::Fit(InSize(rim.path, settings.rimSize), *part.tire);
    // The offset belongs to the rim, so the disk and calliper are moved with each new one.
    part.brakeDisk->SetLocalPosition(rim.brakeDiskOffset);
    part.calliper->SetLocalPosition(rim.brakeDiskOffset);
  }
  // The new rim models have neither the chosen material and colour nor the wheel layer yet, so all
  // are set again.
  ChangeRimMaterial();
  UpdateObjectsLayer();
}

void VehicleWheelManager::ChangeRimMaterial() {
  const auto& material = VehicleWheels::Instance()->GetRimMaterialByID(settings.rimID, settings.rimMaterialID);
  for (const Part& part : activeParts) SetMaterialOfNamed(*part.rim, "Rim", material.path);
  // The paint goes on last, as the new material does not carry the chosen colour.
  ChangeRimColor();
}

void VehicleWheelManager::ChangeRimColor() {
  for (const Part& part : activeParts) Fitting::Paint(*part.rim, settings.rimColorID);
}

void VehicleWheelManager::ChangeTireMaterial() {
  const auto& material = VehicleWheels::Instance()->GetTireMaterialByID(settings.tireMaterialID);
  for (const Part& part : activeParts) SetMaterialOfNamed(*part.tire, "Tire", material.path);
}

void VehicleWheelManager::ChangeCalliperColor() {
  for (const Part& part : activeParts) Fitting::Paint(*part.calliper, settings.calliperColorID);
}

void VehicleWheelManager::UpdateObjectsLayer() {
  for (const Part& part : activeParts) part.tire->SetLayerInChildren(Layer::Wheel);
}

void VehicleWheelManager::SetRim(int id) {
  // rimMaterialID is kept, and is then looked up among the new rim's materials.
  settings.rimID = id;
  ChangeRim();
}

void VehicleWheelManager::SetTireMaterial(int id) {
  settings.tireMaterialID = id;
  ChangeTireMaterial();
}

void VehicleWheelManager::SetRimColorID(int id) {
  settings.rimColorID = id;
  ChangeRimColor();
}

void VehicleWheelManager::SetCalliperColor(int id) {
  settings.calliperColorID = id;
  ChangeCalliperColor();
}

void VehicleWheelManager::SetRimSize(int size) {
  // The size picks both the tyre and the rim model, so nothing less than a rebuild will do.
  settings.rimSize = size;
  ChangeRimSize();
}

void VehicleWheelManager::SetRimMaterial(int id) {
  settings.rimMaterialID = id;
  ChangeRimMaterial();
}

}  // namespace qv
