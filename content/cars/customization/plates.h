#pragma once

namespace qv {

// The materials "Plates/<n>" and the sprites "Sprites/Plates/<n>", from 1, and a white material for each capital and
// digit: "Plates/Characters/A".
void RegisterPlates();

}  // namespace qv
