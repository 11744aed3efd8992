#pragma once

#include "garage/catalogues/catalogue.h"

namespace qv {

// The rims and tyres on sale, and the models that a wheel is put together from.
struct VehicleWheels {
  static constexpr char kPath[] = "Vehicle_Wheels";

  struct PartMaterial {
    std::string path;
    int id = 0;

    static PartMaterial FromJson(const Json& json);
  };

  struct Rim : CatalogueEntry {
    Vec3 brakeDiskOffset;           // of the disk and the calliper, in the tyre's space
    std::vector<std::string> path;  // a Template for each rim size
    std::vector<PartMaterial> materials;

    static Rim FromJson(const Json& json);
  };

  struct Tire : CatalogueEntry {
    std::string path;  // of its material

    static Tire FromJson(const Json& json);
  };

  std::vector<Rim> rims;
  std::string brakeDiskPath;
  std::string calliperPath;
  std::vector<std::string> tiresMeshes;  // a Template for each rim size
  std::vector<Tire> tiresMaterials;

  static VehicleWheels FromJson(const Json& json);
  static const VehicleWheels* Instance();

  const Rim& GetRimByID(int id) const { return FindOrFirst(rims, id); }

  const PartMaterial& GetRimMaterialByID(int rimID, int materialID) const;

  const Tire& GetTireMaterialByID(int id) const { return FindOrFirst(tiresMaterials, id); }

  // What is free is unlocked for every car.
  bool IsRimUnlocked(int vehicleID, int rimID) const;
  bool IsTireMaterialUnlocked(int vehicleID, int id) const;
  static void SetRimUnlocked(int vehicleID, int rimID, bool unlocked);
  static void SetTireMaterialUnlocked(int vehicleID, int id, bool unlocked);
};

}  // namespace qv
