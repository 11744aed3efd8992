#pragma once

#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/lamp_set.h"
#include "engine/render/passes/view_block.h"
#include "engine/render/portrait.h"

namespace qv {

// Fills the bound target with one view, in premultiplied alpha.
//
// Opaque things come first, and write as alpha how much of them is left near the far plane. The horizon and the sky
// then go underneath, only where something is missing. So the distance dissolves into exactly what lies behind it, and
// nothing is seen to arrive.
class ScenePainter {
 public:
  void PaintWorld(const View& view, const Quality& quality);
  void PaintDepth(const View& view, const Quality& quality);
  void PaintPortrait(const Portrait& portrait, IVec2 size);

 private:
  void Paint(const View& view, const Atmosphere& atmosphere, const Quality& quality, bool sky);
  void DrawStage(Stage stage, const View& view, const Quality& quality) const;

  DrawList list;
  LampSet lamps;
  ViewBlock viewBlock;
};

}  // namespace qv
