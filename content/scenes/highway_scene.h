#pragma once

namespace qv {

class Scene;
struct HighwayMap;

void BuildHighway(Scene& scene, const HighwayMap& map);

// Scenes 3 to 7, and the settings that their runs and cameras share.
void RegisterHighwayScenes();

}  // namespace qv
