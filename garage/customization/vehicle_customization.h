#pragma once

#include <string>

// The garage's words for what can be changed on a car.
namespace qv::VehicleCustomization {

enum class Type { None, Color, Rims, Tires, Spoiler, Neon, Suspension, LicensePlate, DecalWrap, Flags };

// What can be painted.
enum class Color { Body, Windows, Spoiler, Rims, Callipers };

struct Title {
  std::string term;
  Type type = Type::None;
};

struct ColorPartTitle {
  std::string term;
  Color part = Color::Body;
};

}  // namespace qv::VehicleCustomization
