#pragma once

#include "content/cars/modeller/coachwork.h"

// What is inside a player's car. Places are in the car's space; poses look forward, the way the driver does.
namespace qv::Interior {

inline constexpr float kWheelRadius = 0.175f;
inline constexpr float kDialRadius = 0.062f;
inline constexpr float kDialX = 0.096f;   // of the speedometer in the panel; the rev counter is opposite
inline constexpr float kDialSweep = 125;  // degrees to either side of upright
inline constexpr int kDialMarks = 8;      // long marks after the first
inline constexpr Vec2 kMirrorSize{0.19f, 0.05f};
inline constexpr Vec2 kScreenSize{0.17f, 0.095f};
inline constexpr Vec3 kLeverKnob{0, 0.13f, 0};

struct Layout {
  Pose steeringWheel;
  Pose instruments;
  Pose screen;  // the map, or the small gauges, on the dashboard
  Pose mirror;
  Vec3 gearLever;

  explicit Layout(const CarDesign& design);
};

// The colour of the figures and marks on the dials' faces.
Color DialInk(const CarDesign& design);

// Seats and dashboard, as they show through the glass.
MeshBuilder Furniture(const CarDesign& design);

// What only the driver sees: dials, vents, the screen, the mirror, and a roomier copy of the lining.
MeshBuilder Fittings(const CarDesign& design, MeshBuilder lining);

// These three are about their own pivots.
MeshBuilder SteeringWheel();
MeshBuilder Needle();
MeshBuilder GearLever();

}  // namespace qv::Interior
