#pragma once

namespace qv {

// The materials "Flags/<n>" and the sprites "Sprites/Flags/<n>", from 1. None is any country's.
void RegisterFlags();

}  // namespace qv
