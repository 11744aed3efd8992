#pragma once

namespace qv {

inline constexpr int kStartupScene = 0;

// The age gate, and the managers that stay from then on.
void RegisterStartupScene();

}  // namespace qv
