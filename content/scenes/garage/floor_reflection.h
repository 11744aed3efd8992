#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace qv {

// Draws the exhibits again, upside down below y = 0, for a floor that lets a little of them through. Its object is at
// the origin, and its children are the images.
class FloorReflection : public Component {
 public:
  std::vector<Ref<Object>> exhibits;

 protected:
  void OnCreate() override { Owner().SetLocalScale({1, -1, 1}); }

  void OnLateUpdate() override;

 private:
  void Reflect(const MeshRenderer& original);

  std::vector<MeshRenderer*> images;
  size_t imagesInUse = 0;
};

}  // namespace qv
