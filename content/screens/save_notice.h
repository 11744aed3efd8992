#pragma once

namespace qv {

// Tells the player once, whenever saving starts to fail, that progress is not being kept. The store keeps trying and
// catches up by itself.
void WatchSaving();

}  // namespace qv
