#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace qv {

class CarController;

// The panel of a car's four figures, each with a bar. It also shows what an upgrade would change about them.
class CarStatsViewController : public Component {
 public:
  struct Stat {
    Ref<Slider> slider;
    Ref<Slider> newValueslider;  // behind the other: its end is the difference
    Ref<Label> value;
  };

  struct CarStats {
    int maxSpeed = 0;  // km/h
    int weight = 0;    // kg
    int torque = 0;    // N·m
    int braking = 0;   // N·m
  };

  Stat maxSpeed, weight, torque, braking;
  Ref<Object> view;

  static CarStatsViewController* Instance() { return Scenes::FindOnce(instance); }

  void ShowView() { view->SetActive(true); }

  void HideView() { view->SetActive(false); }

  void UpdateStats(const CarController& carController);

  // In km/h, whatever the settings.
  void UpdateStatsCompared(const CarStats& prevStats, const CarStats& newStats);

 protected:
  NEEDS_WIRING(view, maxSpeed.slider, weight.slider, torque.slider, braking.slider)

  void OnEnable() override;

 private:
  static inline Ref<CarStatsViewController> instance;

  Ref<const CarController> shownCar;
};

}  // namespace qv
