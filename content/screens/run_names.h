#pragma once

#include "content/ui/icons.h"
#include "content/ui/phrase.h"
#include "gameplay/run/game_play_handler.h"

// What the player calls the parts of a run, alike on every screen.
namespace qv {

// A figure that a run is measured by.
struct Measure {
  Icon icon;
  const char* term;
};

namespace Measures {
inline constexpr Measure kScore{Icon::Star, "Score"};
inline constexpr Measure kDistance{Icon::Route, "Distance"};
inline constexpr Measure kHighSpeed{Icon::Bolt, "High speed"};
inline constexpr Measure kOppositeSide{Icon::TwoWay, "Opposite side"};
inline constexpr Measure kNearMisses{Icon::Warning, "Near misses"};
inline constexpr Measure kTimeLimit{Icon::Stopwatch, "Time limit"};
}  // namespace Measures

Phrase NameOfMode(QZ_GamePlayHandler::Mode mode);
Phrase NameOfHighway(int buildIndex);

}  // namespace qv
