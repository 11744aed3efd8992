#pragma once

#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/rooms/wire/value.h"

// A car's look as its owner's player properties.
namespace qv {

void WriteLook(const CarLook& look, Properties& properties);

// What is missing or mistyped is taken from `fallback`. Whether it fits the car is for the car's parts to judge.
CarLook ReadLook(const Properties& properties, CarLook fallback);

}  // namespace qv
