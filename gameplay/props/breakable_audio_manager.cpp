/*
 * Picks the clip for a material and plays it at a point in the world, through the output group.
 */
#include "gameplay/props/breakable_audio_manager.h"

#include "app/persistent.h"
#include "engine/audio/audio_source.h"

namespace qv {

void BreakableAudioManager::PlayBreakSound(BreakMaterialType type, Vec3 point) const {
  // A material whose clip is not set breaks in silence.
  if (const auto clip = GetClipByType(type)) AudioSource::PlayAtPoint(clip, point, output);
}

std::shared_ptr<AudioClip> BreakableAudioManager::GetClipByType(BreakMaterialType type) const {
  switch (type) {
    case BreakMaterialType::Wood: return woodBreakSound;
    case BreakMaterialType::Metal: return metalBreakSound;
    case BreakMaterialType::Glass: return glassBreakSound;
    case BreakMaterialType::Stone: return stoneBreakSound;
  }
  // Reached only by a value outside the enum.
  return nullptr;
}

void BreakableAudioManager::OnCreate() { Persistent::Claim(*this); }

}  // namespace qv
