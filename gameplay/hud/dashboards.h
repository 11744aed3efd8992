#pragma once

#include "engine/scene/object.h"

namespace qv {

class CarController;
class Image;
class Label;

// The player's speed in three digits, the gear, and a rev needle.
class UISpeedometerDashboard : public Component {
 public:
  Ref<Label> speedText1, speedText2, speedText3;  // hundreds, tens, units
  Ref<Label> gearText;
  Ref<Object> RPMNeedleArrow;
  Vec3 rpmNeedleRotationAt0{0};
  Vec3 rpmNeedleRotationAt9{0};  // at 9000 rpm
  Ref<Object> metricUnit, imperialUnit;
  std::string fadedZero = "<color=#CDCDCD90>0</color>";

  void UpdateSpeed(int speed);

 protected:
  NEEDS_WIRING(speedText1, speedText2, speedText3, gearText, RPMNeedleArrow, metricUnit, imperialUnit)

  void OnEnable() override;
  void OnUpdate() override;

 private:
  void UpdateGear(const CarController& playerVehicle);
  void UpdateRPMArrow(const CarController& playerVehicle);

  bool isMPHEnabled = false;
};

// The player's revs as a bar.
class UIDashboard_Manager : public Component {
 public:
  Ref<Image> rpmFillImage;
  float rpmFillValueAtZero = 0;
  float rpmFillValueAtMax = 1;
  Ref<Label> rpmText;    // optional
  Ref<Label> speedText;  // optional, in km/h

 protected:
  NEEDS_WIRING(rpmFillImage)

  void OnUpdate() override;
};

}  // namespace qv
