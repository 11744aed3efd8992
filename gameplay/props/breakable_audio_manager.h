#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace qv {

class AudioClip;
struct MixerGroup;

// The sounds of props breaking. The first one survives scene loads.
class BreakableAudioManager : public Component {
 public:
  enum class BreakMaterialType { Wood, Metal, Glass, Stone };

  static inline Ref<BreakableAudioManager> instance;

  std::shared_ptr<AudioClip> woodBreakSound, metalBreakSound, glassBreakSound, stoneBreakSound;
  std::shared_ptr<MixerGroup> output;

  void PlayBreakSound(BreakMaterialType type, Vec3 point) const;
  std::shared_ptr<AudioClip> GetClipByType(BreakMaterialType type) const;

 protected:
  void OnCreate() override;
};

}  // namespace qv
