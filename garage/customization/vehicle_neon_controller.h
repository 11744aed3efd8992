#pragma once

#include "engine/render/mesh_renderer.h"
#include "garage/customization/part_controller.h"

namespace qv {

struct NeonProperties {
  int id = 0;
  int blinkRateID = 0;  // stored and sent to other players, but not shown

  bool operator==(const NeonProperties&) const = default;
};

// Lights the road under a car.
class VehicleNeonController : public PartController<NeonProperties> {
 public:
  Ref<MeshRenderer> neonProjector;

  void Setup();
  void UnlockDefaultParts() const;
  void ApplySettings();

  void SetNeon(int id);
  void SetBlinkerRateID(int id);

  void SaveNeon() { SaveField(&properties.id); }

  void SaveBlinkRateID() { SaveField(&properties.blinkRateID); }

 protected:
  NEEDS_WIRING(neonProjector)
  void OnCreate() override;

 private:
  std::vector<PartField> Fields(NeonProperties& record) const override;
};

}  // namespace qv
