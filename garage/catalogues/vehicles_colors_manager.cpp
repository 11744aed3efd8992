/*
 * Reads the colours, window opacities and material types, and stores which colours are unlocked.
 * Only colours have unlock flags here; each belongs to one car, one part and one colour.
 * GetPartIndex turns the customization's part into the number used in the key, so both unlock
 * methods depend on it.
 */
#include "garage/catalogues/vehicles_colors_manager.h"

#include <fmt/core.h>

#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

// No underscore stands before the car's id: colour 7 for the windows (part 3) of car 4 is
// IS_COLOR_UNLOCKED4_3_7.
std::string UnlockKey(int vehicleID, VehicleCustomization::Color colorPart, int colorID) {
  return fmt::format("IS_COLOR_UNLOCKED{}_{}_{}", vehicleID, VehiclesColorsManager::GetPartIndex(colorPart), colorID);
}

}  // namespace

auto VehiclesColorsManager::PartColor::FromJson(const Json& json) -> PartColor {
  return {json.As<CatalogueEntry>(), json["color"].As<Color>()};
}

auto VehiclesColorsManager::Opacity::FromJson(const Json& json) -> Opacity {
  return {json.As<CatalogueEntry>(), json["alpha"].As<float>()};
}

auto VehiclesColorsManager::MaterialType::FromJson(const Json& json) -> MaterialType {
  return {json.As<CatalogueEntry>(), json["materialPath"].As<std::string>()};
}

VehiclesColorsManager VehiclesColorsManager::FromJson(const Json& json) {
  return {json["spritePath"].As<std::string>(), ReadEntries<PartColor>(json["allColors"]),
          ReadEntries<Opacity>(json["opacities"]), ReadEntries<MaterialType>(json["materialTypes"])};
}

const VehiclesColorsManager* VehiclesColorsManager::Instance() { return Resources::Keep<VehiclesColorsManager>(kPath); }

// Windows and rims are renumbered to match VehiclePartColor; the rest keep their own enumerator's
// value. Reordering either enum would therefore make stored flags speak for other parts.
int VehiclesColorsManager::GetPartIndex(VehicleCustomization::Color colorPart) {
  if (colorPart == VehicleCustomization::Color::Windows) return int(VehiclePartColor::Windows);
  if (colorPart == VehicleCustomization::Color::Rims) return int(VehiclePartColor::Rim);
  return int(colorPart);
}

bool VehiclesColorsManager::IsColorUnlocked(int vehicleID, VehicleCustomization::Color colorPart, int colorID) {
  return Prefs::GetBool(UnlockKey(vehicleID, colorPart, colorID));
}

void VehiclesColorsManager::SetColorUnlocked(int vehicleID, VehicleCustomization::Color colorPart, int colorID,
                                             bool unlocked) {
  Prefs::SetBool(UnlockKey(vehicleID, colorPart, colorID), unlocked);
}

}  // namespace qv
