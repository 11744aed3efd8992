/*
 * Declares the component that holds the id of a driver's racing suit and the renderers that show
 * it.
 */
#pragma once

#include "engine/render/mesh_renderer.h"
#include "garage/customization/part_controller.h"

namespace qv {

struct RacingSuitProperties {
  int id = 0;
};

// Dresses a driver in the player's racing suit.
class CharacterCustomizer : public PartController<RacingSuitProperties> {
 public:
  // Either list may be empty; nothing is then dressed for it.
  std::vector<Ref<MeshRenderer>> helmetMeshRenderers, bodyMeshRenderers;

  void ApplySettings();
  void SetRacingSuit(int id);

  void SaveRacingSuit() { SaveField(&properties.id); }

 protected:
  void OnStart() override;

 private:
  std::vector<PartField> Fields(RacingSuitProperties& record) const override;
};

}  // namespace qv
