#pragma once

namespace qv {

// Scenes 8 and 9, for free drive alone or in a room.
void RegisterOpenWorldScenes();

}  // namespace qv
