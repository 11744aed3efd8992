/*
 * Turns a car's figures into text and bars. Each figure is a whole number paired with a Measure,
 * whose scale maps it to a share from 0 to 1 and whose unit ends the text. UpdateStats shows one
 * car and hides the second bars, while UpdateStatsCompared uses both bars to show a change.
 */
#include "garage/screens/car_stats_view_controller.h"

#include <fmt/core.h>

#include "app/settings/settings_manager.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "packages/tween/tween.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

using Stat = CarStatsViewController::Stat;

struct Measure {
  float scale;  // what fills the bar
  std::string_view unit;
  bool lowerIsBetter = false;
};

// Both speeds share one scale, so the bar is shorter in miles: 200 km/h fills 0.36 of it, the same
// speed as 124 mph about 0.23.
constexpr Measure kSpeed{550, "km/h"}, kSpeedInMiles{550, "mph"}, kWeight{2700, "kg", true}, kTorque{1800, "N·m"},
    kBraking{7000, "N·m"};
constexpr float kMilesPerKilometre = 0.621371f;
constexpr float kSlideSeconds = 0.5f;
constexpr Color kBetter{0, 1, 0, 1}, kWorse{1, 0, 0, 1};

void Slide(Slider& bar, int value, const Measure& measure) {
  Tweens::StopAll(bar);
  // Starts from where the bar stands, so a slide that is cut short goes on without a jump. Values
  // beyond the scale fill the bar and go no further.
  Tweens::Between(bar, bar.Value(), Clamp01(float(value) / measure.scale), kSlideSeconds,
                  [&bar](float share) { bar.SetValue(share); });
}

void Show(const Stat& stat, int value, const Measure& measure) {
  stat.value->text = fmt::format("{} {}", value, measure.unit);
  Slide(*stat.slider, value, measure);
  Tweens::StopAll(*stat.newValueslider);
  // Set while hidden and without a slide, so that a later comparison starts from the car's present
  // figure.
  stat.newValueslider->SetValue(Clamp01(float(value) / measure.scale));
  stat.newValueslider->Owner().SetActive(false);
}

void UpdateSliders(const Stat& stat, int before, int after, const Measure& measure) {
  stat.newValueslider->Owner().SetActive(true);
  // The front bar takes the smaller value and the one behind it the larger, so the strip left
  // visible is the change, whichever way it goes.
  Slide(*stat.slider, std::min(before, after), measure);
  Slide(*stat.newValueslider, std::max(before, after), measure);
  // The != flips the verdict where less is better. Weight from 1500 to 1400 gives false != true,
  // hence green; speed from 200 to 210 gives true != false, green as well.
  stat.newValueslider->fill->Owner().Get<Image>()->color = (after > before) != measure.lowerIsBetter ? kBetter : kWorse;
}

void UpdateText(const Stat& stat, int before, int after, const Measure& measure) {
  const char* color = (after > before) != measure.lowerIsBetter ? "#14FF00" : "red";
  // The + in the format writes the sign for gains too: 200 to 210 reads "(+10) 210 km/h". Equal
  // values leave the bracket out.
  const std::string change = after == before ? "" : fmt::format("<color={}>({:+})</color> ", color, after - before);
  stat.value->text = fmt::format("{}{} {}", change, after, measure.unit);
}

void Compare(const Stat& stat, int before, int after, const Measure& measure) {
  UpdateSliders(stat, before, after, measure);
  UpdateText(stat, before, after, measure);
}

}  // namespace

void CarStatsViewController::UpdateStats(const CarController& carController) {
  // Remembered so that OnEnable can show the same car again under the current settings.
  shownCar = carController;
  const bool isMPHEnabled = SettingsManager::Instance()->LoadSettings().speedometerType == 1;
  Show(maxSpeed, FloorToInt(carController.TopSpeed() * (isMPHEnabled ? kMilesPerKilometre : 1)),
       isMPHEnabled ? kSpeedInMiles : kSpeed);
  Show(weight, TruncateToInt(carController.rigid->mass), kWeight);
  Show(torque, FloorToInt(carController.maxEngineTorque), kTorque);
  Show(braking, FloorToInt(carController.brakeTorque), kBraking);
}

void CarStatsViewController::UpdateStatsCompared(const CarStats& prevStats, const CarStats& newStats) {
  Compare(maxSpeed, prevStats.maxSpeed, newStats.maxSpeed, kSpeed);
  Compare(weight, prevStats.weight, newStats.weight, kWeight);
  Compare(torque, prevStats.torque, newStats.torque, kTorque);
  Compare(braking, prevStats.braking, newStats.braking, kBraking);
}

// The unit of speed may have been changed since the car was put on show.
void CarStatsViewController::OnEnable() {
  if (shownCar) UpdateStats(*shownCar);
}

}  // namespace qv
