#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

// A highway's surface. Its texture is only a cross-section, looked up at one height for each band of road, so that the
// lines stay sharp and smooth all the way to the horizon.
namespace qv::Asphalt {

inline constexpr float kHalfWidth = 9;

// One road piece of it.
MeshBuilder Strip(int seed);

std::shared_ptr<Texture> Markings(Color tarmac, bool twoWay);

// Studs that shine between the lanes and along the edges.
MeshBuilder Reflectors();

}  // namespace qv::Asphalt
