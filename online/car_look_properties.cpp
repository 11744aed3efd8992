/*
 * Copies a car's look to and from a property map through one table that pairs each key with its
 * field. WriteLook and ReadLook walk the same table, each with its own visitor, so writing and
 * reading cannot disagree on a key. A new field needs just one more line in the table to travel
 * both ways.
 */
#include "online/car_look_properties.h"

#include "online/player_properties_keys.h"

namespace qv {
namespace {

// The type of `look` is deduced: a const look hands const fields to the writer, and a mutable one
// hands the reader references that it can assign to.
void ForEachField(auto& look, auto visit) {
  using namespace PlayerPropertiesKeys;
  visit(VEHICLE_CUSTOMIZATION_WHEELS_RIM_ID, look.wheels.rimID);
  visit(VEHICLE_CUSTOMIZATION_WHEELS_RIM_COLOR_ID, look.wheels.rimColorID);
  visit(VEHICLE_CUSTOMIZATION_WHEELS_RIM_SIZE, look.wheels.rimSize);
  visit(VEHICLE_CUSTOMIZATION_WHEELS_RIM_MATERIAL_ID, look.wheels.rimMaterialID);
  visit(VEHICLE_CUSTOMIZATION_WHEELS_TIRE_MATERIAL_ID, look.wheels.tireMaterialID);
  visit(VEHICLE_CUSTOMIZATION_WHEELS_CALIPER_COLOR_ID, look.wheels.calliperColorID);
  visit(VEHICLE_CUSTOMIZATION_COLORS_BODY_PARTS_COLORS_IDS, look.paint.bodyPartColorID);
  visit(VEHICLE_CUSTOMIZATION_COLORS_BODY_PARTS_SMOOTHNESS, look.paint.materialSmoothness);
  visit(VEHICLE_CUSTOMIZATION_COLORS_BODY_PARTS_METALICNESS, look.paint.materialMetallicness);
  visit(VEHICLE_CUSTOMIZATION_COLORS_WINDOW_COLOR_ID, look.paint.windowColorID);
  visit(VEHICLE_CUSTOMIZATION_COLORS_WINDOW_OPACITY_ID, look.paint.windowsOpacityID);
  visit(VEHICLE_CUSTOMIZATION_SPOILER_ID, look.spoiler.spoilerID);
  visit(VEHICLE_CUSTOMIZATION_SPOILER_COLOR_ID, look.spoiler.colorID);
  visit(VEHICLE_CUSTOMIZATION_LICENSEPLATE_BACKGROUND_ID, look.plate.backgroundID);
  visit(VEHICLE_CUSTOMIZATION_LICENSEPLATE_TEXT, look.plate.text);
  visit(VEHICLE_SUSPENSION_FRONT_CAMBER, look.suspension.frontCamber);
  visit(VEHICLE_SUSPENSION_REAR_CAMBER, look.suspension.rearCamber);
  visit(VEHICLE_SUSPENSION_FRONT_HEIGHT, look.suspension.frontHeight);
  visit(VEHICLE_SUSPENSION_REAR_HEIGHT, look.suspension.rearHeight);
  visit(VEHICLE_SUSPENSION_FRONT_DISTANCE, look.suspension.frontDistance);
  visit(VEHICLE_SUSPENSION_REAR_DISTANCE, look.suspension.rearDistance);
  visit(VEHICLE_SUSPENSION_FRONT_SCALE, look.suspension.frontScale);
  visit(VEHICLE_SUSPENSION_REAR_SCALE, look.suspension.rearScale);
  visit(VEHICLE_NEON_ID, look.neon.id);
  visit(VEHICLE_NEON_BLINKRATE_ID, look.neon.blinkRateID);
  visit(VEHICLE_CUSTOMIZATION_FLAG_ID, look.flag.flagID);
  visit(VEHICLE_CUSTOMIZATION_FLAG_POSITION, look.flag.position);
}

}  // namespace

void WriteLook(const CarLook& look, Properties& properties) {
  // Each field is set, even one at its default, so a look written over an earlier one leaves no
  // value of the earlier look behind.
  ForEachField(look, [&](std::string_view key, const auto& field) { properties.Set(key, field); });
}

// `fallback` is taken by value and doubles as the result, so the caller's own look stays as it
// was.
CarLook ReadLook(const Properties& properties, CarLook fallback) {
  // The field's present value is the default for its own key: a rim ID of 3 in `fallback` stays 3
  // when the key is missing.
  ForEachField(fallback, [&](std::string_view key, auto& field) { field = properties[key].Or(field); });
  return fallback;
}

}  // namespace qv
