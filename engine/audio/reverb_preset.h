#pragma once

namespace qv {

enum class ReverbPreset { Off, Room, Garage, Tunnel };

}  // namespace qv
