#pragma once

#include "engine/scene/scene.h"

// What hangs over cars and places in a room.
namespace qv {

class PlayerInformation;

// Hidden, with its foot at the parent's origin.
PlayerInformation& AddNameTag(Object& parent);

Template FinishMarkerLook();

// The emotes, and the templates of the markers.
void RegisterOnlineSigns();

}  // namespace qv
