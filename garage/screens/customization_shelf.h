#pragma once

#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "garage/catalogues/catalogue.h"
#include "garage/customization/vehicle_customization.h"

namespace qv {

class VehicleCustomizationsController;

// One category's options for one car, and how each is tried, kept and bought. It must not outlive the car.
struct CustomizationShelf {
  struct Option : CatalogueEntry {
    Color tint = kWhite;
    bool isFlag = false;
  };

  std::vector<Option> options;
  std::function<int()> active;  // the id that the car shows
  std::function<int()> saved;
  std::function<void(int id)> preview;
  std::function<void()> save;
  std::function<bool(int id)> isUnlocked;
  std::function<void(int id)> unlock;

  // Nothing for a category that has no list.
  static std::optional<CustomizationShelf> Of(VehicleCustomizationsController& car, VehicleCustomization::Type type,
                                              VehicleCustomization::Color colorPart);
};

}  // namespace qv
