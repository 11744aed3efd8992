#pragma once

namespace qv {

// What the scene loader covers the screen with.
void RegisterLoaderOverlay();

}  // namespace qv
