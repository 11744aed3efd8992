#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_builder.h"

// The scenery kit. Things stand on their origin, and those with a front show it to -z, where the traffic comes from.
namespace qv::Kit {

constexpr Surface Matte(uint32_t rgb) { return {Color::Hex(rgb)}; }

constexpr Surface Glowing(Color color, float glow = 2) { return {.color = color, .glow = glow}; }

constexpr Surface Glowing(uint32_t rgb, float glow = 2) { return Glowing(Color::Hex(rgb), glow); }

inline constexpr Surface kConcrete = Matte(0xB9B7B2);
inline constexpr Surface kDarkConcrete = Matte(0x85858A);
inline constexpr Surface kSteel = Matte(0xA9B0BA);
inline constexpr Surface kDarkSteel = Matte(0x4A505C);
inline constexpr Surface kWhitePaint = Matte(0xF0F0EC);
inline constexpr Surface kTimber = Matte(0x6B4A32);

// A box that stands on `foot`: it has no underside, and darkens towards the ground.
void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size, const Surface& surface);

// A strut, a pole or, with three sides, a cable.
void Beam(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness, const Surface& surface, int sides = 4);

// An upright rectangle that faces -z.
void Panel(MeshBuilder& mesh, Vec3 centre, Vec2 size, const Surface& surface);

// A level rectangle that faces up.
void Patch(MeshBuilder& mesh, Vec3 centre, Vec2 size, const Surface& surface);

// A profile of (radius, height) turned about the upright through `foot`.
void Turned(MeshBuilder& mesh, Vec3 foot, const std::vector<Vec2>& profile, int sides, const Surface& surface,
            Facets facets = Facets::Smooth);

// A faceted, dented ball.
void Lump(MeshBuilder& mesh, Vec3 centre, Vec3 radii, int sides, const Surface& surface, float seed);

// A cross-section in x and y, given from left to right over its top, drawn along z from 0 to `length`.
void Sweep(MeshBuilder& mesh, const std::vector<Vec2>& section, float length, int steps, const Surface& surface);

// A ridged roof over a rectangle whose middle is `eaves`; the ridge runs along x, and `hip` shortens it at each end.
void Roof(MeshBuilder& mesh, Vec3 eaves, Vec3 size, float hip, const Surface& tiles, const Surface& gables);

// Multiplies every vertex's colour by what `shadeAt` says of its place.
void Shade(MeshBuilder& mesh, const std::function<float(Vec3)>& shadeAt);

}  // namespace qv::Kit
