#pragma once

#include "content/ui/screens.h"

// What the game asks of the player unbidden.
namespace qv {

void RegisterUpdateDialog();

// The home scene's check for an update, and its request for a rating.
void AddPrompts(Scene& scene, const Screens& screens);

}  // namespace qv
