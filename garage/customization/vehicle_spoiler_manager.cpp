/*
 * Fits the chosen spoiler under the holder, places it by the car's own table and paints it. A new
 * spoiler replaces the model and so has to be painted again, while a new colour only repaints the
 * model that is there.
 */
#include "garage/customization/vehicle_spoiler_manager.h"

#include "garage/catalogues/accessory_catalogues.h"
#include "garage/catalogues/vehicles_colors_manager.h"
#include "garage/customization/fitting.h"

namespace qv {

std::vector<PartField> VehicleSpoilerManager::Fields(SpoilerProperties& record) const {
  return {
      PartField::Id(Key("VEHICLE_SPOILER_ID_{}"), record.spoilerID, VehiclesSpoilers::Instance()->spoilers),
      PartField::Id(Key("VEHICLE_SPOILER_COLOR_ID_{}"), record.colorID, VehiclesColorsManager::Instance()->allColors)};
}

void VehicleSpoilerManager::Setup() {
  Load();
  UnlockDefaultParts();
  ChangeSpoiler();
}

void VehicleSpoilerManager::UnlockDefaultParts() const {
  // Called right after Load(), when the live record equals the saved one, so no preview is
  // unlocked.
  for (const int id : {0, properties.spoilerID}) VehiclesSpoilers::SetSpoilerUnlocked(vehicleID, id, true);
  VehiclesColorsManager::SetColorUnlocked(vehicleID, VehicleCustomization::Color::Spoiler, properties.colorID, true);
}

void VehicleSpoilerManager::SetSpoiler(int id) {
  properties.spoilerID = id;
  ChangeSpoiler();
}

void VehicleSpoilerManager::SetSpoilerColor(int id) {
  properties.colorID = id;
  ChangeSpoilerColor();
}

void VehicleSpoilerManager::ChangeSpoiler() {
  // The old model has to go before activeSpoiler is given the new one, or nothing would point to
  // it any more.
  Fitting::TakeOff(activeSpoiler);
  const SupportedSpoiler& place = GetSpoilerProperties();
  const std::string& path = VehiclesSpoilers::Instance()->GetSpoilerByID(properties.spoilerID).path;
  // Fit() takes only a position, so the rotation and scale for this car are set afterwards.
  activeSpoiler = Fitting::Fit(path, *spoilerHolder, place.position);
  activeSpoiler->SetLocalRotation(Euler(place.rotation));
  activeSpoiler->SetLocalScale(place.scale);
  ChangeSpoilerColor();
}

void VehicleSpoilerManager::ChangeSpoilerColor() {
  // There is no model to paint until ChangeSpoiler() has run.
  if (activeSpoiler) Fitting::Paint(*activeSpoiler, properties.colorID);
}

}  // namespace qv
