#include "content/screens/home/road_pictures.h"

#include "app/scene_loader.h"
#include "content/maps/highway_map.h"
#include "engine/scene/resources.h"

namespace qv {

Sprite PictureOf(RoadPicture picture) { return PictureOfHighway(3 + int(picture) % 5); }

Sprite PictureOfHighway(int buildIndex) {
  const HighwayMap& map = HighwayMap::All()[buildIndex - SceneLoader::HighwayGameScenesBuildIndexes.front()];
  return *Resources::Keep<Sprite>("Maps/" + std::string(map.sceneName));
}

}  // namespace qv
