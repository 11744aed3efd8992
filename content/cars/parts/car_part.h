#pragma once

#include <functional>
#include <string>

#include "engine/render/mesh_builder.h"
#include "engine/render/portrait.h"

namespace qv {

Material PaintMaterial(Color color);

// Registers a Template of one object called `name`, which draws the model in the material at `materialPath`.
void AddPart(const std::string& path, const std::string& name, const std::string& materialPath,
             const std::function<MeshBuilder()>& model, float visibleTo, int minQuality = 0);

// The same part, for a portrait.
Portrait::Piece PartPiece(const std::string& path);

// An empty portrait under the lights that all cars and parts are pictured in.
Portrait StudioPortrait(Vec3 eye, Vec3 lookAt);

void AddPortraitSprite(std::string path, IVec2 size, const std::function<Portrait()>& compose);

}  // namespace qv
