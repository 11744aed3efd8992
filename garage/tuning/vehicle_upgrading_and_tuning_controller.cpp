/*
 * Turns the part levels fitted to a car into torque, braking, top speed, weight, shift delay and
 * nitro, and writes them to the car controller and its rigid body. Setup finds the car, lets Load
 * capture the stock values and read the stored ids, and then applies the result. Every calculation
 * starts from that one capture, so applying twice does not add the percentages twice. Callers may
 * also change the fitted levels and apply them without saving, and the next set-up goes back to
 * what is stored.
 */
#include "garage/tuning/vehicle_upgrading_and_tuning_controller.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "garage/catalogues/car_upgrading_part_options_data.h"
#include "packages/localization/localization.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

using CarUpgrading::kParts;
using CarUpgrading::Part;
using Level = VehicleUpgradingAndTuningController::Level;
using Localization::Translate;

constexpr float kLongestShift = 0.5f;  // s
// Longer ratios or larger wheels take the car no faster than the first engine upgrade would, which rates it 2.5%
// higher.
constexpr float kGovernor = 1.025f;

std::string LogName(Part part) { return part == Part::ECU ? std::string(Name(part)) : ToLower(Name(part)); }

// The percentage is a change, not a share: a stock 400 with 10 gives 440, and with -10 gives 360.
float Raised(float stock, float percentage) { return stock * (1 + percentage / 100); }

// With at most one decimal.
std::string Figure(float value) {
  // 10 is formatted as "10.0" and shown as "10", while 2.5 stays as it is.
  const std::string text = FormatFixed(value, 1);
  return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
}

// A plus sign is added to a gain only, as a negative number brings its own sign: 10 gives "+10%",
// -5 gives "-5%" and 0 gives "0%".
std::string PercentLine(std::string_view term, float value) {
  return fmt::format("{}: {}{}%", Translate(term), value > 0 ? "+" : "", Figure(value));
}

std::string SecondsLine(std::string_view term, float value) {
  return fmt::format("{}: {}{}", Translate(term), Figure(value), Translate("Seconds short"));
}

std::string NitroText(const Level* level) {
  if (!level || level->nitroTime <= 0) return Translate("No nitro");
  return SecondsLine("Boost", level->nitroTime) + '\n' + SecondsLine("Refill", level->nitroRefillTime);
}

}  // namespace

// An effect that the table leaves out counts as 0, so an entry need only list what its part
// changes. The id has no such default.
Level Level::FromJson(const Json& json) {
  return {.id = json["id"].As<int>(),
          .torqueUpgradingPercentage = json["torque"].Or(0.f),
          .maxSpeedUpgradingPercentage = json["maxSpeed"].Or(0.f),
          .weightChangePercentage = json["weight"].Or(0.f),
          .gearShiftingTimeChangePercentage = json["shiftTime"].Or(0.f),
          .brakesUpgradingPercentage = json["braking"].Or(0.f),
          .nitroTime = json["nitroTime"].Or(0.f),
          .nitroRefillTime = json["nitroRefillTime"].Or(0.f)};
}

void VehicleUpgradingAndTuningController::Setup() {
  if (!FindCar()) return;
  // The id is part of each stored key, so without one the car would read and unlock parts under
  // -1.
  if (vehicleID < 0) return Log::Error("[VUAT] {}: vehicleID is not assigned; upgrades skipped.", Owner().name);
  // This does not return: a part with an empty table keeps its factory id and adds nothing to the
  // sums, so the rest of the set-up can still run.
  if (!HasLevelTables()) {
    Log::Error(
        "[VUAT] {} has no upgrade level tables. Run Tools > VELMORAX > Vehicle Upgrading > Fix Fleet. The car stays "
        "stock.",
        Owner().name);
  }
  Load();
  // Must follow Load, which fills in the factory ids that are unlocked here.
  if (!isSetUp) UnlockDefaultParts();
  ApplyProperties();
  isSetUp = true;
}

bool VehicleUpgradingAndTuningController::HasLevelTables() const {
  return std::ranges::none_of(kParts, [this](Part part) { return Levels(part).empty(); });
}

bool VehicleUpgradingAndTuningController::FindCar() {
  if (!carController) carController = Owner().Get<CarController>();
  if (carController && carController->rigid) return true;
  Log::Error("[VUAT] {}: the car controller or rigid body is missing; upgrades skipped.", Owner().name);
  return false;
}

void VehicleUpgradingAndTuningController::Load() {
  if (!FindCar()) return;
  // Captured at the first load only. By a later one ApplyProperties has changed the car, and tuned
  // values would be taken for stock and raised again.
  if (!std::exchange(areDefaultPropertiesFilled, true)) {
    const CarController& car = *carController;
    // Must come before the loop below, which overwrites the template's ids and falls back to this
    // copy.
    defaulProperties = properties;
    vehicleDefaultProperties = {car.maxEngineTorque, car.brakeTorque, car.maxspeed, car.rigid->mass,
                                car.gearShiftingDelay};
  }
  for (const Part part : kParts) properties[part] = ValidatedID(part);
}

// The stored id is kept only if the part's table has it. An empty table gives the factory id
// without a warning, since Setup has reported it already. Prefs is not corrected, so the stored id
// counts again once its level exists.
int VehicleUpgradingAndTuningController::ValidatedID(Part part) const {
  const int stored = GetID(part), factory = defaulProperties[part];
  if (Levels(part).empty()) return factory;
  if (FindByID(Levels(part), stored)) return stored;
  Log::Warning("[VUAT] {}: saved {} id {} has no level entry; reverting to default {}.", Owner().name, LogName(part),
               stored, factory);
  return factory;
}

void VehicleUpgradingAndTuningController::UnlockDefaultParts() const {
  for (const Part part : kParts)
    CarUpgradingPartOptionsData::SetPurchased(part, vehicleID, defaulProperties[part], true);
}

// Percentages from different parts are added, not multiplied: 10 from the engine, 5 from the
// turbine and 3 from the ECU make 18, so a stock torque of 400 becomes 472. Nothing on the car is
// changed, so it can also be asked about levels that are not fitted.
auto VehicleUpgradingAndTuningController::CalculateProperties(const Properties& levels) const -> VehicleProperties {
  const auto effectOf = [&](Part part) {
    const Level* level = FindLevel(part, levels[part]);
    // An unknown level becomes one with every effect at 0, which leaves the stock value.
    return level ? *level : Level{};
  };
  const Level engine = effectOf(Part::Engine), turbine = effectOf(Part::Turbine), ecu = effectOf(Part::ECU),
              gearbox = effectOf(Part::Gearbox), brakes = effectOf(Part::Brakes);
  const float torque =
      engine.torqueUpgradingPercentage + turbine.torqueUpgradingPercentage + ecu.torqueUpgradingPercentage;
  const float speed = engine.maxSpeedUpgradingPercentage + turbine.maxSpeedUpgradingPercentage +
                      ecu.maxSpeedUpgradingPercentage + gearbox.maxSpeedUpgradingPercentage;
  const VehicleProperties& stock = vehicleDefaultProperties;
  // The clamp matters for the shift delay: a change below -100% would otherwise make it negative,
  // and a large rise ends at the longest shift.
  return {.maxEngineTorque = Raised(stock.maxEngineTorque, torque),
          .brakingTorque = Raised(stock.brakingTorque, brakes.brakesUpgradingPercentage),
          .maxSpeed = Raised(stock.maxSpeed, speed),
          .weight = Raised(stock.weight, engine.weightChangePercentage + turbine.weightChangePercentage),
          .gearShiftingDelay = std::clamp(Raised(stock.gearShiftingDelay, gearbox.gearShiftingTimeChangePercentage),
                                          0.f, kLongestShift)};
}

void VehicleUpgradingAndTuningController::ApplyProperties() {
  // Before the first load the stock values are all 0, and applying them would leave the car
  // without mass or torque.
  if (!FindCar() || !areDefaultPropertiesFilled) return;
  const VehicleProperties tuned = CalculateProperties(properties);
  carController->maxEngineTorque = tuned.maxEngineTorque;
  carController->brakeTorque = tuned.brakingTorque;
  carController->gearShiftingDelay = tuned.gearShiftingDelay;
  carController->rigid->mass = tuned.weight;
  ApplyTopSpeed(tuned.maxSpeed);
  ApplyNitro();
}

// The gears keep their ratios.
void VehicleUpgradingAndTuningController::ApplyTopSpeed(float maxSpeed) {
  carController->maxspeed = maxSpeed;
  carController->speedGovernor = kGovernor;
  carController->InitGears();
}

void VehicleUpgradingAndTuningController::ApplyNitro() {
  // Switched off first, so that each early return below leaves no nitro behind from a level fitted
  // before. Id 0 means that none is fitted and is no error.
  carController->useNOS = false;
  if (properties.nitroID <= 0) return;
  const Level* level = FindLevel(Part::Nitro, properties.nitroID);
  if (!level || level->nitroTime <= 0 || level->nitroRefillTime <= 0) {
    return Log::Error("[VUAT] {}: nitro level {} has a zero time or refill time; nitro disabled.", Owner().name,
                      properties.nitroID);
  }
  carController->useNOS = true;
  carController->NoSConsumption = level->nitroTime;
  carController->NoSRestoration = level->nitroRefillTime;
}

// Reads the store and not `properties`, so a level that is only being previewed does not show up
// here.
auto VehicleUpgradingAndTuningController::GetSavedProperties() const -> Properties {
  Properties saved;
  for (const Part part : kParts) saved[part] = GetID(part);
  return saved;
}

// The fallback for a part that was not stored is the factory id, which is known only after the
// first Load.
int VehicleUpgradingAndTuningController::GetID(Part part) const {
  return Prefs::GetInt(Key(part), defaulProperties[part]);
}

void VehicleUpgradingAndTuningController::Save(Part part) const { Prefs::SetInt(Key(part), properties[part]); }

std::string VehicleUpgradingAndTuningController::GetPartDetailsText(Part part, int id) const {
  // Nitro is handled first because it has a text even without a level. Id 0 skips the search,
  // which would log a warning for it.
  if (part == Part::Nitro) return NitroText(id == 0 ? nullptr : FindLevel(part, id));
  const Level* level = part == Part::None ? nullptr : FindLevel(part, id);
  if (!level) return {};
  if (part == Part::Brakes) return PercentLine("Braking", level->brakesUpgradingPercentage);

  const std::string speed = PercentLine("Max Speed", level->maxSpeedUpgradingPercentage);
  // From here the lines build up: the gearbox shows speed and shift time, the ECU torque and
  // speed, and engine and turbine add weight to those two.
  if (part == Part::Gearbox) return speed + '\n' + PercentLine("Shift time", level->gearShiftingTimeChangePercentage);
  const std::string power = PercentLine("Torque", level->torqueUpgradingPercentage) + '\n' + speed;
  return part == Part::ECU ? power : power + '\n' + PercentLine("Weight", level->weightChangePercentage);
}

// Car 3 gives "VEHICLE3" followed by the part's name in capitals. A change to any of the three
// pieces would cut players off from the levels they have stored.
std::string VehicleUpgradingAndTuningController::Key(Part part) const {
  return fmt::format("{}{}{}", KeyPrefix, vehicleID, ToUpper(Name(part)));
}

// The tables must be passed in the same order as the ids in Properties, or a part would be looked
// up in another part's levels.
const std::vector<Level>& VehicleUpgradingAndTuningController::Levels(Part part) const {
  return Pick(part, enginesLevels, turbinesLevels, ecuLevels, gearboxLevels, nitroLevels, brakesLevels);
}

// Returns null when there is no such level, and warns only if the part has a table at all. The
// pointer leads into that table, so it is good only until the table is changed.
const Level* VehicleUpgradingAndTuningController::FindLevel(Part part, int id) const {
  const Level* level = FindByID(Levels(part), id);
  if (!level && !Levels(part).empty()) {
    Log::Warning("[VUAT] {}: no {} level with id {}; treated as stock.", Owner().name, LogName(part), id);
  }
  return level;
}

}  // namespace qv
