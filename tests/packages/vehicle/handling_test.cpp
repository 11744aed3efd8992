/*
 * Runs the Handling suite over five cars, each given as a name, a factory that builds it from JSON
 * and a Vec2 of seconds to 100.
 */
#include "tests/support/handling_suite.h"

namespace qv {
namespace {

// The lambda keeps its own copies of name and json, since it can run after this function has
// returned, and the JSON is parsed only when it runs. The written return type matters: without it
// the lambda would return a CarController by value, not a reference.
CarOnTest Specified(const std::string& name, const std::string& json, Vec2 secondsTo100) {
  return {name, [=]() -> CarController& { return PlainCar(Json::Parse(json, name).As<CarSpec>()); }, secondsTo100};
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Handling,
    testing::Values(
        Specified("Starter", "{}", {7, 10}),
        Specified("Van", R"({"mass": 2400, "maxSpeed": 170, "drive": "RWD", "turbo": true, "maxEngineTorque": 520,
          "maxEngineTorqueAtRPM": 2400, "maxEngineRPM": 4800, "brakeTorque": 3600, "grip": 0.9,
          "centreOfMassHeight": 0.8, "suspensionDistance": 0.28, "springRate": 1.3})",
                  {7, 12}),
        Specified("Coupe", R"({"mass": 1480, "maxSpeed": 295, "drive": "RWD", "maxEngineTorque": 540, "gears": 7,
          "maxEngineRPM": 7600, "brakeTorque": 2600, "grip": 1.1, "frontWeight": 0.5, "springRate": 1.9})",
                  {3, 6}),
        Specified("Electric", R"({"mass": 2000, "maxSpeed": 260, "drive": "AWD", "electric": true, "gears": 1,
          "maxEngineTorque": 800, "maxEngineTorqueAtRPM": 6000, "maxEngineRPM": 16000, "brakeTorque": 3300})",
                  {3, 5}),
        Specified("Hypercar", R"({"mass": 1400, "maxSpeed": 380, "drive": "AWD", "turbo": true, "maxEngineTorque": 1100,
          "maxEngineTorqueAtRPM": 6000, "maxEngineRPM": 8500, "gears": 7, "gearShiftingDelay": 0.08, "brakeTorque": 2800,
          "grip": 1.2, "frontWeight": 0.43, "centreOfMassHeight": 0.38, "suspensionDistance": 0.12,
          "springRate": 2.2})",
                  {2, 3})),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace qv
