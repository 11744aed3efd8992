#pragma once

namespace qv {

// Scenes 3 to 7, and the settings that their runs and cameras share.
void RegisterHighwayScenes();

}  // namespace qv
