#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

// One sustained shake. It fades in, and lasts until it is faded out.
class CameraShakeInstance {
 public:
  enum class State { FadingIn, Shaking, FadingOut, Done };

  float magnitude = 1;
  float roughness = 1;        // bumps a second
  Vec3 positionInfluence{0};  // metres at magnitude 1
  Vec3 rotationInfluence{0};  // degrees at magnitude 1

  CameraShakeInstance(float fadeInTime, float noisePhase);

  State CurrentState() const { return state; }

  // Fading in or at full strength.
  bool IsSustained() const { return state == State::FadingIn || state == State::Shaking; }

  void StartFadeOut(float fadeOutTime);

  // Moves on, and gives the swing on each axis, within the magnitude.
  Vec3 Advance(float seconds);

 private:
  State state = State::FadingIn;
  float fadeTime;
  float strength = 0;
  float phase;
};

// Owns its object's local pose, which is the sum of the running shakes.
class CameraShaker : public Component {
 public:
  std::shared_ptr<CameraShakeInstance> StartShake(float magnitude, float roughness, float fadeInTime,
                                                  Vec3 positionInfluence, Vec3 rotationInfluence);

  // A blow: at full strength at once, and dying away over that many seconds.
  std::shared_ptr<CameraShakeInstance> Jolt(float magnitude, float roughness, float seconds, Vec3 positionInfluence,
                                            Vec3 rotationInfluence);

 protected:
  void OnUpdate() override;

 private:
  std::vector<std::shared_ptr<CameraShakeInstance>> shakes;
  int shakesStarted = 0;
};

}  // namespace qv
