/*
 * Paints a car by writing colour, metallic and smoothness values into the materials that bodyParts
 * and windowsParts point at. The Set methods change one value in `properties` and repaint what
 * depends on it; storing it is left to the Save methods. Setup runs Load first, because both the
 * unlocking and the painting read `properties`. Fields ties the values of a record to their
 * storage keys and, for ids, to the catalogue list they belong to.
 */
#include "garage/customization/vehicles_colors_controller.h"

#include "engine/render/mesh_renderer.h"
#include "garage/catalogues/vehicles_colors_manager.h"

namespace qv {
namespace {

// Fills the places of body parts for which a record brings no id.
constexpr int kNoID = -1;

// Runs `change` on the material in each listed renderer slot. A part without renderers is passed
// over.
void ForEachMaterial(const VehiclesColorsController::Reference& part, auto change) {
  for (const auto& [renderer, slot] : part.meshRenderers) change(renderer->OwnMaterial(slot));
}

}  // namespace

std::vector<PartField> VehiclesColorsController::Fields(PaintProperties& record) const {
  const VehiclesColorsManager& catalogue = *VehiclesColorsManager::Instance();
  std::vector fields{
      PartField::Amount(Key("VEHICLE_COLORS_BODY_SMOOTHNESS_{}"), record.materialSmoothness, {0, 1}),
      PartField::Amount(Key("VEHICLE_COLORS_BODY_METALLICNESS_{}"), record.materialMetallicness, {0, 1}),
      PartField::Id(Key("VEHICLE_COLORS_WINDOWS_{}"), record.windowColorID, catalogue.allColors),
      PartField::Id(Key("VEHICLE_COLORS_WINDOWS_OPACITY{}"), record.windowsOpacityID, catalogue.opacities)};

  // Another player's record may have any number of parts.
  record.bodyPartColorID.resize(bodyParts.size(), kNoID);
  // Cuts a longer list and fills up a shorter one: with three body parts, {5} becomes {5, -1, -1}
  // and {5, 6, 7, 8} becomes {5, 6, 7}. Both vectors must have their final size before the loop
  // hands out their elements, since a later resize could move them.
  record.bodyPartMaterialTypeID.resize(bodyParts.size(), kNoID);
  for (size_t i = 0; i < bodyParts.size(); ++i) {
    // The key ends in the part's index: for vehicleID 2 the first part uses
    // VEHICLE_COLORS_BODY_PART_2_0. Reordering bodyParts would therefore give stored colours to
    // other parts.
    fields.push_back(PartField::Id(fmt::format("VEHICLE_COLORS_BODY_PART_{}_{}", vehicleID, i),
                                   record.bodyPartColorID[i], catalogue.allColors));
    fields.push_back(PartField::Id(fmt::format("VEHICLE_COLORS_BODY_PART_MATERIAL_TYPE{}_{}", vehicleID, i),
                                   record.bodyPartMaterialTypeID[i], catalogue.materialTypes));
  }
  return fields;
}

void VehiclesColorsController::Setup() {
  Load();
  UnlockDefaultParts();
  ApplyProperties();
}

void VehiclesColorsController::UnlockDefaultParts() const {
  using enum VehicleCustomization::Color;
  for (const int id : properties.bodyPartColorID) VehiclesColorsManager::SetColorUnlocked(vehicleID, Body, id, true);
  VehiclesColorsManager::SetColorUnlocked(vehicleID, Windows, properties.windowColorID, true);
}

// Needs an entry in bodyPartColorID for each body part, as ChangeBodyPartColor reads it with at(),
// which throws past the end.
void VehiclesColorsController::ApplyProperties() {
  for (int i = 0; i < std::ssize(bodyParts); ++i) ChangeBodyPartColor(i);
  ChangeBodyMaterialSmoothnessAndMetallic();
  ChangeWindowsColor();
}

// An index outside bodyPartColorID throws before anything is changed or painted.
void VehiclesColorsController::SetBodyPartColor(int colorID, int partIndex) {
  properties.bodyPartColorID.at(partIndex) = colorID;
  ChangeBodyPartColor(partIndex);
}

void VehiclesColorsController::SetWindowsColor(int colorID) {
  properties.windowColorID = colorID;
  ChangeWindowsColor();
}

void VehiclesColorsController::SetWindowsOpacity(int opacityID) {
  properties.windowsOpacityID = opacityID;
  ChangeWindowsColor();
}

void VehiclesColorsController::SetMaterialSmoothnes(float value) {
  properties.materialSmoothness = value;
  ChangeBodyMaterialSmoothnessAndMetallic();
}

void VehiclesColorsController::SetMaterialMetallicnes(float value) {
  properties.materialMetallicness = value;
  ChangeBodyMaterialSmoothnessAndMetallic();
}

void VehiclesColorsController::SaveBodyPartsColors() {
  for (int i = 0; i < std::ssize(bodyParts); ++i) SaveBodyPartColor(i);
}

void VehiclesColorsController::ChangeBodyPartColor(int partIndex) {
  const Color bodyColor =
      VehiclesColorsManager::Instance()->GetColorByID(properties.bodyPartColorID.at(partIndex)).color;
  ForEachMaterial(bodyParts.at(partIndex), [&](Material& paint) { paint.color = bodyColor; });
}

// One finish serves the whole body, unlike the colour, which is set part by part and stays
// untouched here.
void VehiclesColorsController::ChangeBodyMaterialSmoothnessAndMetallic() {
  for (const Reference& part : bodyParts) {
    ForEachMaterial(part, [this](Material& paint) {
      paint.metallic = properties.materialMetallicness;
      paint.smoothness = properties.materialSmoothness;
    });
  }
}

// Colour and opacity are chosen separately but end up in one material colour, so a change of
// either has to write both.
void VehiclesColorsController::ChangeWindowsColor() {
  const VehiclesColorsManager& catalogue = *VehiclesColorsManager::Instance();
  const Color windowsColor = catalogue.GetColorByID(properties.windowColorID).color;
  const float alpha = catalogue.GetOpacityByID(properties.windowsOpacityID).alpha;
  ForEachMaterial(windowsParts, [&](Material& glass) { glass.color = windowsColor.WithAlpha(alpha); });
}

}  // namespace qv
