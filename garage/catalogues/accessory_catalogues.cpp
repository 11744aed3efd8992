/*
 * Reads four lists of wares from JSON (spoilers, neons, flags and number plates) and keeps a flag
 * in Prefs, per car and ware, that says whether it is unlocked. Reading goes from a catalogue's
 * FromJson through ReadEntries to the entry's own FromJson, which takes the shared fields from
 * CatalogueEntry first. The catalogues hold no unlock state and are handed out as const; a getter
 * and its setter meet only in the key that both build. Plates also consult the price, and their
 * catalogue loads a material for each character as it is read.
 */
#include "garage/catalogues/accessory_catalogues.h"

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

// Changing the text of a key cuts players off from the flags already stored under it. Spoiler 5 of
// car 2 is IS_SPOILER_UNLOCKED_2_5.
std::string SpoilerKey(int vehicleID, int id) { return fmt::format("IS_SPOILER_UNLOCKED_{}_{}", vehicleID, id); }

// Takes the car first, although the public neon methods take it second, so they swap the two when
// calling. Both are ints, and the compiler would not notice a mix-up.
std::string NeonKey(int vehicleID, int id) { return fmt::format("PLAYER_VEHICLE_{}_NEON_{}_UNLOCKED", vehicleID, id); }

std::string FlagKey(int vehicleID, int id) {
  return fmt::format("PLAYER_VEHICLE_{}_FLAG_CUSTOMIZATION_{}_UNLOCKED", vehicleID, id);
}

std::string PlateKey(int vehicleID, int id) { return fmt::format("LICENSE_PLATE_{}_{}", vehicleID, id); }

// Each one's path is the folder's, followed by the character.
std::vector<std::shared_ptr<Material>> CharacterMaterials(const Json& folder, char first, char last) {
  std::vector<std::shared_ptr<Material>> materials;
  for (char character = first; character <= last; ++character) {
    // A folder of "Plates/" gives Plates/0, Plates/1 and so on, so the path must bring its own
    // separator. The getters index by distance from the first character, which is why none may be
    // skipped: C is at 'C' - 'A' = 2.
    materials.push_back(Resources::Load<Material>(folder.As<std::string>() + character));
    if (!materials.back()) folder.Reject("must hold a material for each character");
  }
  return materials;
}

}  // namespace

auto VehiclesSpoilers::Spoiler::FromJson(const Json& json) -> Spoiler {
  return {json.As<CatalogueEntry>(), json["path"].As<std::string>()};
}

VehiclesSpoilers VehiclesSpoilers::FromJson(const Json& json) { return {ReadEntries<Spoiler>(json["spoilers"])}; }

const VehiclesSpoilers* VehiclesSpoilers::Instance() { return Resources::Keep<VehiclesSpoilers>(kPath); }

bool VehiclesSpoilers::IsSpoilerUnlocked(int vehicleID, int spoilerID) {
  // The stored flag alone decides; the price plays no part, unlike for plates.
  return Prefs::GetBool(SpoilerKey(vehicleID, spoilerID));
}

void VehiclesSpoilers::SetSpoilerUnlocked(int vehicleID, int spoilerID, bool unlocked) {
  Prefs::SetBool(SpoilerKey(vehicleID, spoilerID), unlocked);
}

auto VehicleNeonsManager::Neon::FromJson(const Json& json) -> Neon {
  return {json.As<CatalogueEntry>(), json["type"].Or(Type::Default), json["color"].Or(kWhite)};
}

VehicleNeonsManager VehicleNeonsManager::FromJson(const Json& json) {
  return {json["listIconSpritePath"].As<std::string>(), json["listDisabledIconSpritePath"].As<std::string>(),
          ReadEntries<Neon>(json["neons"])};
}

const VehicleNeonsManager* VehicleNeonsManager::Instance() { return Resources::Keep<VehicleNeonsManager>(kPath); }

bool VehicleNeonsManager::IsNeonUnlocked(int neonID, int vehicleID) {
  return Prefs::GetBool(NeonKey(vehicleID, neonID));
}

void VehicleNeonsManager::SetNeonUnlocked(int neonID, int vehicleID, bool unlocked) {
  Prefs::SetBool(NeonKey(vehicleID, neonID), unlocked);
}

auto VehicleFlagsData::Flag::FromJson(const Json& json) -> Flag {
  return {json.As<CatalogueEntry>(), json["materialPath"].Or<std::string>({})};
}

VehicleFlagsData VehicleFlagsData::FromJson(const Json& json) { return {ReadEntries<Flag>(json["flags"])}; }

const VehicleFlagsData* VehicleFlagsData::Instance() { return Resources::Keep<VehicleFlagsData>(kPath); }

bool VehicleFlagsData::IsFlagUnlocked(int flagID, int vehicleID) { return Prefs::GetBool(FlagKey(vehicleID, flagID)); }

void VehicleFlagsData::SetFlagUnlocked(int flagID, int vehicleID, bool unlocked) {
  Prefs::SetBool(FlagKey(vehicleID, flagID), unlocked);
}

auto CarsNumbersPlatesManager::PlateProperties::FromJson(const Json& json) -> PlateProperties {
  return {json.As<CatalogueEntry>(), json["materialPath"].As<std::string>(), json["lettersColor"].Or(kWhite)};
}

CarsNumbersPlatesManager CarsNumbersPlatesManager::FromJson(const Json& json) {
  // Digits go before letters, as the fields are declared. Both lists have the same type, so a swap
  // would still compile.
  return {ReadEntries<PlateProperties>(json["platesProperties"]), CharacterMaterials(json["charactersPath"], '0', '9'),
          CharacterMaterials(json["charactersPath"], 'A', 'Z')};
}

const CarsNumbersPlatesManager* CarsNumbersPlatesManager::Instance() {
  return Resources::Keep<CarsNumbersPlatesManager>(kPath);
}

bool CarsNumbersPlatesManager::IsLicensePlateUnlocked(int id, int vehicleID) const {
  // An unknown id gives null and counts as locked, instead of being judged by the first plate as
  // FindOrFirst would do. For a free plate the stored flag is not read.
  const PlateProperties* plate = GetLicensePlatePropertiesByID(id);
  return plate && (plate->IsFree() || Prefs::GetBool(PlateKey(vehicleID, id)));
}

void CarsNumbersPlatesManager::SetLicensePlateUnlocked(int id, int vehicleID, bool unlocked) {
  Prefs::SetBool(PlateKey(vehicleID, id), unlocked);
}

}  // namespace qv
