#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene.h"

// Aids for those who build scenes.
namespace qv {

struct LevelsManager;

// Keeps its object's rotation at hand in three forms.
class GlobalHelper : public Component {
 public:
  Vec3 objectRotation{0};  // x, y and z of the unit quaternion
  Quat objectQuaternionRotation;
  Vec3 objectRotationEulerAngles{0};

 protected:
  void OnUpdate() override;
};

// Switches a map's glowing materials between how they light their surroundings and how they are seen.
class WorldManagerHelper : public Component {
 public:
  struct MaterialsData {
    std::shared_ptr<Material> material;
    Color emissionColor;
    float defaultEmissionIntensity = 0.5f;  // in stops
    float bakingEmissionIntensity = 0.5f;
  };

  std::vector<MaterialsData> materialsDatas;

  void SetupWorldForLightmapBaking() const { Apply(&MaterialsData::bakingEmissionIntensity); }

  void SetupWorldForBuild() const { Apply(&MaterialsData::defaultEmissionIntensity); }

  static void SetCustomMaterialEmissionIntensity(Material& material, Color color, float intensity);

 private:
  void Apply(float MaterialsData::*intensity) const;
};

// The project's scenes as the makers find their way among them.
struct ProjectNavigationData {
  struct Scene {
    std::string name;
    std::string path;  // the title of its tab, a slash, and its build index
    bool isEnabled = false;
  };

  std::vector<std::string> tabsTitles;
  std::vector<Scene> scenes;
};

// What a chart of the career's difficulty is drawn from: a line for each level, in its chapter's colour.
class DifficultyOfLevelsChecker : public Component {
 public:
  Template linePrefab;
  Ref<Object> container;
  const LevelsManager* levels = nullptr;
  std::vector<Color> chapterColors;
  Vec3 chartLineScale{1};

 protected:
  NEEDS_WIRING(linePrefab, container, levels)
};

}  // namespace qv
