#pragma once

#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene.h"

namespace qv {

// What is seen all round, beyond everything that can be reached. Add the nearest layer first.
class Horizon {
 public:
  // Heights are degrees above the horizon. A colour's alpha is how much of it shows through the haze.
  struct Range {
    float height;
    float peaks;  // about this many all round
    Color color;
    float flatTops = 0;  // 0 for peaks, 1 for table mountains
    float snowLine = INFINITY;
    float from = 0, to = 360;  // bearings
  };

  void AddRange(const Range& range);
  void AddSkyline(float height, Color color, float litWindows = 0);
  void AddMoon(Vec3 direction);

  std::shared_ptr<Mesh> Build() const { return mesh.Build(); }

  static std::shared_ptr<Material> MakeMaterial();

  // The Environment with this horizon.
  Template Surroundings(const Atmosphere& air) const;

 private:
  void AddQuad(const std::array<Vec2, 4>& corners, Color bottom, Color top);
  void AddRect(const Rect& rect, Color bottom, Color top);

  MeshBuilder mesh;
  int layers = 0;
};

}  // namespace qv
