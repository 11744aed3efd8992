#pragma once

#include <string_view>

#include "engine/render/mesh_renderer.h"

// Putting models and materials on a car. A path that names nothing throws a DataError.
namespace qv::Fitting {

Object& Fit(std::string_view templatePath, Object& parent, Vec3 localPosition = {});

// It goes out of sight at once, so that it is never seen together with what replaces it.
void TakeOff(Object* model);

void SetMaterial(MeshRenderer& renderer, std::string_view materialPath);

// Gives a colour of the catalogue to all that is drawn under `model`, and to nothing else that shares its materials.
void Paint(Object& model, int colorID);

}  // namespace qv::Fitting
