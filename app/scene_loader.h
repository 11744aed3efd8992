#pragma once

#include <array>

#include "app/common_variables.h"
#include "engine/scene/scene.h"

namespace qv {

class CanvasGroup;

// Changes the scene behind an overlay, which it lives on: one is made for each load, and fades away after it.
class SceneLoader : public Component {
 public:
  static constexpr int GarageSceneBuildIndex = COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX;
  static constexpr int GamePlayUISceneBuildIndex = COMMON_VARIABLES::SCENES::GAME_PLAY_UI_SCENE_INDEX;

  // A room names its map by a position in one of these lists.
  static constexpr std::array HighwayGameScenesBuildIndexes{3, 4, 5, 6, 7};
  static constexpr std::array OpenWorldGameScenesBuildIndexes{
      COMMON_VARIABLES::SCENES::FREE_MODE_MULTIPLAYER_SCENE_1_INDEX,
      COMMON_VARIABLES::SCENES::FREE_MODE_MULTIPLAYER_SCENE_2_INDEX};

  static constexpr const char* kOverlayPath = "Scene Loader Canvas";

  // The overlay, from the start of a load until the new scene has faded in.
  static SceneLoader* Instance() { return instance; }

  // Takes the place of any load under way.
  static void LoadScene(int sceneIndex);

 private:
  // Real seconds.
  static constexpr float fadeInDuration = 0.5f;
  static constexpr float loadDelay = 1.5f;
  static constexpr float fadeOutDuration = 0.5f;

  Routine Load();
  Routine Reveal();
  void Fade(float to, float seconds);
  void Dismiss();

  static inline Ref<SceneLoader> instance;

  int sceneIndex = -1;
  Ref<CanvasGroup> canvasGroup;
};

// For a button that loads a scene.
class SimpleSceneLoader : public Component {
 public:
  void LoadScene(int sceneIndex) { SceneLoader::LoadScene(sceneIndex); }
};

// Brings the HUD into a driving scene.
class AdditiveSceneLoader : public Component {
 protected:
  void OnCreate() override { Scenes::LoadAdditive(SceneLoader::GamePlayUISceneBuildIndex); }
};

}  // namespace qv
