#pragma once

namespace qv {

// What is being driven under the HUD, which every driving scene shares.
enum class Drive { OfflineHighway, OnlineRace, OnlineTraffic, OpenWorld };

Drive CurrentDrive();

}  // namespace qv
