#pragma once

namespace qv {

// The interface that is loaded on top of every driving scene, and the career that it runs.
void RegisterHudScene();

}  // namespace qv
