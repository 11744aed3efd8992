#pragma once

#include <string_view>

#include "content/sounds/track.h"

// The topics that make up the library of sounds.
namespace qv {

void RegisterShot(std::string_view name, float seconds, float peak, const Track::Compose& compose, uint64_t seed = 1);
void RegisterLoop(std::string_view name, float seconds, float level, const Track::Compose& compose);

void RegisterUiSounds();
void RegisterRoadSounds();
void RegisterImpactSounds();
void RegisterEngineSounds();

}  // namespace qv
