#pragma once

#include "garage/catalogues/catalogue.h"

// Mind the order of the arguments: spoilers take the car first, the others take it second.
namespace qv {

// The spoilers on sale. Spoiler 0 is none.
struct VehiclesSpoilers {
  static constexpr char kPath[] = "Vehicles_Spoilers";

  struct Spoiler : CatalogueEntry {
    std::string path;  // of its Template

    static Spoiler FromJson(const Json& json);
  };

  std::vector<Spoiler> spoilers;

  static VehiclesSpoilers FromJson(const Json& json);
  static const VehiclesSpoilers* Instance();

  const Spoiler& GetSpoilerByID(int id) const { return FindOrFirst(spoilers, id); }

  static bool IsSpoilerUnlocked(int vehicleID, int spoilerID);
  static void SetSpoilerUnlocked(int vehicleID, int spoilerID, bool unlocked);
};

// The lights that can be put under a car. Neon 0 is none.
struct VehicleNeonsManager {
  static constexpr char kPath[] = "Vehicle Neons Manager";

  struct Neon : CatalogueEntry {
    enum class Type { Default, Empty, Rainbow };

    Type type = Type::Default;
    Color color = kWhite;

    static Neon FromJson(const Json& json);
  };

  std::string listIconSpritePath;  // white, to be tinted
  std::string listDisabledIconSpritePath;
  std::vector<Neon> neons;

  static VehicleNeonsManager FromJson(const Json& json);
  static const VehicleNeonsManager* Instance();

  const Neon& GetNeonByID(int id) const { return FindOrFirst(neons, id); }

  static bool IsNeonUnlocked(int neonID, int vehicleID);
  static void SetNeonUnlocked(int neonID, int vehicleID, bool unlocked);
};

// The flags on sale. Flag 0 is none.
struct VehicleFlagsData {
  static constexpr char kPath[] = "Vehicle Flags Customizations Data";

  struct Flag : CatalogueEntry {
    std::string materialPath;

    static Flag FromJson(const Json& json);
  };

  std::vector<Flag> flags;

  static VehicleFlagsData FromJson(const Json& json);
  static const VehicleFlagsData* Instance();

  const Flag& GetFlagById(int id) const { return FindOrFirst(flags, id); }

  static bool IsFlagUnlocked(int flagID, int vehicleID);
  static void SetFlagUnlocked(int flagID, int vehicleID, bool unlocked);
};

struct Material;

// The number plates on sale, and the characters that can be put on them.
struct CarsNumbersPlatesManager {
  static constexpr char kPath[] = "CarsNumbersPlates";

  struct PlateProperties : CatalogueEntry {
    std::string materialPath;
    Color lettersColor = kWhite;

    static PlateProperties FromJson(const Json& json);
  };

  std::vector<PlateProperties> platesProperties;
  std::vector<std::shared_ptr<Material>> plateNumbers;  // 0 to 9
  std::vector<std::shared_ptr<Material>> plateLetters;  // A to Z

  static CarsNumbersPlatesManager FromJson(const Json& json);
  static const CarsNumbersPlatesManager* Instance();

  const PlateProperties* GetLicensePlatePropertiesByID(int id) const { return FindByID(platesProperties, id); }

  const std::shared_ptr<Material>& GetPlateNumberMaterial(int digit) const { return plateNumbers.at(digit); }

  const std::shared_ptr<Material>& GetPlateLetterMaterial(char letter) const { return plateLetters.at(letter - 'A'); }

  // What is free is unlocked for every car.
  bool IsLicensePlateUnlocked(int id, int vehicleID) const;
  static void SetLicensePlateUnlocked(int id, int vehicleID, bool unlocked);
};

}  // namespace qv
