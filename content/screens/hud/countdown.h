#pragma once

#include "content/ui/widget.h"

namespace qv {

class AudioSource;
class GameSceneManager;

// One step of a count, hidden, which sounds as it appears.
Widget AddCountdownStep(const Widget& overlay, const Phrase& phrase, Color color, AudioSource& speaker,
                        std::string_view sound);

// The opening of an offline run: three, two, one, go, on `layer`, while `hud` is hidden.
void AddCountdown(const Widget& layer, const Widget& hud, GameSceneManager& coordinator);

}  // namespace qv
