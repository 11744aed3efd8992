#pragma once

#include "content/ui/widget.h"

namespace qv {

class GameSceneManager;

// The opening of an offline run: three, two, one, go, on `layer`, while `hud` is hidden.
void AddCountdown(const Widget& layer, const Widget& hud, GameSceneManager& coordinator);

}  // namespace qv
