#pragma once

namespace qv {

// The sprites "Sprites/Upgrades/<part>/<tier>", from tier 0, which is stock: each tier is a bigger machine.
void RegisterUpgrades();

}  // namespace qv
