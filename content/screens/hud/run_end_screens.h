#pragma once

#include "content/ui/screens.h"

namespace qv {

class GameSceneManager;

// From the end of an offline run to its gold: the messages, the offer to continue, and the results.
void AddRunEndScreens(const Screens& screens, GameSceneManager& coordinator);

}  // namespace qv
