/*
 * Turns a run's mode or highway into a phrase by its position in a table; at() throws for a
 * position outside it.
 */
#include "content/screens/run_names.h"

#include "app/scene_loader.h"

namespace qv {

Phrase NameOfMode(QZ_GamePlayHandler::Mode mode) {
  constexpr std::array kNames{"Time Attack", "Endless", "Free Ride", "Bomb"};
  return Term(kNames.at(size_t(mode)));
}

Phrase NameOfHighway(int buildIndex) {
  constexpr std::array kNames{"Dawn City", "Foggy Forest", "Desert", "Neon City", "Night Highway"};
  // Counted from the first highway's index: two above it gives "Desert".
  return Term(kNames.at(buildIndex - SceneLoader::HighwayGameScenesBuildIndexes.front()));
}

}  // namespace qv
