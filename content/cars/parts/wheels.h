#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

// Wheels and their parts. All are made for a right wheel of one size, about its hub, with the outer face towards +x.
namespace qv::Wheels {

inline constexpr float kRadius = 0.33f;
inline constexpr float kWidth = 0.24f;
inline constexpr Vec3 kLeftTurn{0, 0, 180};  // Euler angles that make it a left wheel
inline constexpr float kVisibleTo = 40;      // metres; further off a car's far model has wheels of its own

inline constexpr int kRimSizes = 3;    // from 0
inline constexpr int kRimStyles = 8;   // from 1
inline constexpr int kTireStyles = 4;  // from 1

// Templates, each one object with one renderer.
std::string TirePath(int size);            // "Wheels/Tire 0"
std::string RimPath(int style, int size);  // "Wheels/Rim 1/0"
inline constexpr char kDiskPath[] = "Wheels/Disk";
inline constexpr char kCalliperPath[] = "Wheels/Calliper";

// Materials.
std::string TireMaterialPath(int style);  // "Wheels/Tire Material 1"
inline constexpr char kRimMaterialPath[] = "Wheels/Rim Material";

// A plain wheel in one piece, for traffic and for far models.
MeshBuilder Plain(float radius, float width, bool far);

// Also registers the sprites "Sprites/Rims/<style>" and "Sprites/Tires/<style>".
void Register();

}  // namespace qv::Wheels
