#pragma once

namespace qv {

// The showroom and all the menus.
void RegisterHomeScene();

}  // namespace qv
