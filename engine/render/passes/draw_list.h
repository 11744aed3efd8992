#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/quality.h"

namespace qv {

// The stages of a picture, in the order they are drawn.
enum class Stage { Opaque, Backdrop, Blended };

// Either a mesh in a material, or something that draws itself. Places are in the eye's space.
struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const std::array<float, kLampCircuits>* circuits = nullptr;
  Mat4 placement;
  LayerMask layer = kAllLayers;
  Drawable* drawable = nullptr;
  Bounds bounds;
};

// What one view shows, in the order to draw it. It keeps its memory from frame to frame.
class DrawList {
 public:
  void Clear();

  // Each adds only what the view may see.
  void AddMesh(const View& view, DrawItem item);
  void AddWorld(const View& view, const Quality& quality);

  void Sort();

  void ForEach(Stage stage, auto&& draw) const {
    for (const Turn& turn : turns) {
      if (turn.stage == stage) draw(items[turn.item]);
    }
  }

 private:
  struct Turn {
    Stage stage;
    int order;
    float distance;  // negated for what is drawn far to near
    size_t item;

    auto operator<=>(const Turn&) const = default;
  };

  void AddRenderer(const View& view, const Quality& quality, const MeshRenderer& renderer);
  void Add(const DrawItem& item, Stage stage, int order);

  std::vector<DrawItem> items;
  std::vector<Turn> turns;
};

}  // namespace qv
