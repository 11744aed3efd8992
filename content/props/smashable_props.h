#pragma once

#include "engine/scene/scene.h"
#include "gameplay/props/breakable_audio_manager.h"

namespace qv {

using PropMaterial = BreakableAudioManager::BreakMaterialType;

// The props' models.
void RegisterSmashableProps();

// A crate of wood, drums of metal, a screen of glass or a wall of stone, standing on `ground` and at most 2.6 m wide
// along its x. The first one in a scene brings the sounds of breaking with it.
Object& AddSmashableProp(Scene& scene, PropMaterial material, Vec3 ground, float yaw = 0);

}  // namespace qv
