#pragma once

namespace qv {

class Scene;
struct HighwayMap;

// A highway's race and its shared traffic. Each switches itself off, with all that it brings, unless the player is in a
// room of its mode.
void AddOnlineGames(Scene& scene, const HighwayMap& map);

}  // namespace qv
