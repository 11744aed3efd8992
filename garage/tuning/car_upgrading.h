#pragma once

#include <array>
#include <string_view>

// The parts of a car that can be upgraded.
namespace qv::CarUpgrading {

enum class Part { None, Engine, Turbine, ECU, Gearbox, Nitro, Brakes };

inline constexpr std::array kParts{Part::Engine, Part::Turbine, Part::ECU, Part::Gearbox, Part::Nitro, Part::Brakes};

// The one of six that belongs to a part, given in the order above. `None` counts as the engine.
template <class T>
constexpr T& Pick(Part part, T& engine, T& turbine, T& ecu, T& gearbox, T& nitro, T& brakes) {
  return *std::array{&engine, &engine, &turbine, &ecu, &gearbox, &nitro, &brakes}.at(size_t(part));
}

constexpr std::string_view Name(Part part) {
  return std::array{"None", "Engine", "Turbine", "ECU", "Gearbox", "Nitro", "Brakes"}.at(size_t(part));
}

}  // namespace qv::CarUpgrading
