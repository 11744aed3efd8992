#pragma once

#include "garage/catalogues/catalogue.h"
#include "garage/customization/vehicle_customization.h"

namespace qv {

// The colours on sale, which are bought for one part of one car at a time, and the windows' opacities.
struct VehiclesColorsManager {
  static constexpr char kPath[] = "VehiclesColors";

  // How the parts are numbered in stored keys.
  enum class VehiclePartColor { Body, Rim, Spoiler, Windows, FrontLights };

  struct PartColor : CatalogueEntry {
    Color color = kWhite;

    static PartColor FromJson(const Json& json);
  };

  struct Opacity : CatalogueEntry {
    float alpha = 1;

    static Opacity FromJson(const Json& json);
  };

  struct MaterialType : CatalogueEntry {
    std::string materialPath;

    static MaterialType FromJson(const Json& json);
  };

  std::string spritePath;  // white, to be tinted
  std::vector<PartColor> allColors;
  std::vector<Opacity> opacities;
  std::vector<MaterialType> materialTypes;

  static VehiclesColorsManager FromJson(const Json& json);
  static const VehiclesColorsManager* Instance();

  const PartColor& GetColorByID(int id) const { return FindOrFirst(allColors, id); }

  const Opacity& GetOpacityByID(int id) const { return FindOrFirst(opacities, id); }

  const MaterialType& GetMaterialTypeByID(int id) const { return FindOrFirst(materialTypes, id); }

  static int GetPartIndex(VehicleCustomization::Color colorPart);
  static bool IsColorUnlocked(int vehicleID, VehicleCustomization::Color colorPart, int colorID);
  static void SetColorUnlocked(int vehicleID, VehicleCustomization::Color colorPart, int colorID, bool unlocked);
};

}  // namespace qv
