#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

class CarController;
class Label;
class UiRect;

// Moves the needles and figures of the dashboard of the car above it.
class VehicleDashboardController : public Component {
 public:
  // One instrument. It may lack its text and either needle.
  struct DashboardPart {
    struct ArrowRotation {
      float valueAtStep;
      Vec3 rotation;  // Euler angles
    };

    Ref<Label> text;
    Ref<UiRect> arrow;
    Ref<Object> arrowGO;
    std::vector<ArrowRotation> rotationSteps;  // at least two, by rising value
  };

  DashboardPart speed, rpm;

  // The step that ends the stretch in which a value lies.
  static int GetRotationIndexAtStep(std::span<const DashboardPart::ArrowRotation> rotations, int stepValue);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static void Show(const DashboardPart& part, float value);

  Ref<CarController> carController;
};

}  // namespace qv
