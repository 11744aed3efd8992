/*
 * Builds a car's figures from JSON on top of the defaults in CarSpec. Members are read over their
 * defaults and checked on the spot where a limit applies, so a bad value is rejected under the
 * member that holds it.
 */
#include "packages/vehicle/car_figures.h"

namespace qv {
namespace {

void ReadPositive(const Json& json, auto& value) {
  json.Read(value);
  if (value <= 0) json.Reject("must be above 0");
}

DrivenWheels DriveFrom(const Json& json) {
  const std::string name = json.As<std::string>();
  if (name == "FWD") return DrivenWheels::FWD;
  if (name == "RWD") return DrivenWheels::RWD;
  if (name == "AWD") return DrivenWheels::AWD;
  // The match is exact, so "fwd" ends up here. Reject must not return, as there is no value to
  // give back.
  json.Reject("must be FWD, RWD or AWD");
}

}  // namespace

CarSpec CarSpec::FromJson(const Json& json) {
  CarSpec spec;
  ReadPositive(json["mass"], spec.mass);
  ReadPositive(json["maxSpeed"], spec.maxSpeed);
  // DriveFrom has no fallback, so an absent member has to skip it to keep the default.
  if (json["drive"].Exists()) spec.drive = DriveFrom(json["drive"]);
  json["electric"].Read(spec.electric);
  json["turbo"].Read(spec.turbo);
  ReadPositive(json["maxEngineTorque"], spec.maxEngineTorque);
  ReadPositive(json["maxEngineTorqueAtRPM"], spec.maxEngineTorqueAtRPM);
  json["minEngineRPM"].Read(spec.minEngineRPM);
  ReadPositive(json["maxEngineRPM"], spec.maxEngineRPM);
  ReadPositive(json["gears"], spec.gears);
  json["gearShiftingDelay"].Read(spec.gearShiftingDelay);
  json["gearingReach"].Read(spec.gearingReach);
  // A reach of 0.25 lets a ratio run from 0.75 to 1.25 of stock; at 1 it could shrink to zero.
  if (spec.gearingReach < 0 || spec.gearingReach >= 1) json["gearingReach"].Reject("must be from 0 to below 1");
  ReadPositive(json["brakeTorque"], spec.brakeTorque);
  ReadPositive(json["grip"], spec.grip);
  ReadPositive(json["frontWeight"], spec.frontWeight);
  ReadPositive(json["centreOfMassHeight"], spec.centreOfMassHeight);
  ReadPositive(json["suspensionDistance"], spec.suspensionDistance);
  ReadPositive(json["springRate"], spec.springRate);
  return spec;
}

}  // namespace qv
