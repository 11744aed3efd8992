#pragma once

#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/lamp_set.h"

namespace qv {

// Draws a mesh with the cheapest program that its material, the quality level and the lamps nearby allow.
void DrawMesh(const DrawItem& item, const View& view, const Quality& quality, const LampSet& lamps);

// In greys, by how near it is.
void DrawMeshDepth(const DrawItem& item, const View& view, const Quality& quality);

}  // namespace qv
