/*
 * Shakes an object by smooth noise. Every update advances each running shake, weights its swing by
 * that shake's influences, and writes the sums as the object's local position and rotation.
 * Callers share the shake instances, so they can retune or fade out one that is running; the
 * shaker lets go of it once its fade-out ends.
 */
#include "packages/shake/camera_shaker.h"

#include "engine/core/random.h"

namespace qv {

namespace {

// Far enough apart in the noise that two axes, or two shakes, do not move together.
constexpr float kNoiseSpacing = 17.3f;

}  // namespace

CameraShakeInstance::CameraShakeInstance(float fadeInTime, float noisePhase)
    : fadeTime(fadeInTime), phase(noisePhase) {}

void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
  state = State::FadingOut;
  fadeTime = fadeOutTime;
}

Vec3 CameraShakeInstance::Advance(float seconds) {
  const float goal = IsSustained() ? 1 : 0;
  // The step is this call's share of the fade: 0.1 s of a 0.5 s fade moves the strength by 0.2. A
  // fade time of 0 gives a step of 1, which covers the whole range at once. A fade-out begun at
  // strength 0.4 takes only 0.4 of its time.
  strength = MoveTowards(strength, goal, fadeTime > 0 ? seconds / fadeTime : 1);
  if (strength == goal) state = IsSustained() ? State::Shaking : State::Done;

  phase += seconds * roughness;
  const Vec3 swing{Noise(phase, 0.5f), Noise(phase, kNoiseSpacing), Noise(phase, 2 * kNoiseSpacing)};
  return swing * magnitude * strength;
}

std::shared_ptr<CameraShakeInstance> CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime,
                                                              Vec3 positionInfluence, Vec3 rotationInfluence) {
  // Starting phases run 0, 17.3, 34.6 and so on up to 259.5, then repeat from the seventeenth
  // shake.
  auto shake = std::make_shared<CameraShakeInstance>(fadeInTime, kNoiseSpacing * float(shakesStarted++ % 16));
  shake->magnitude = magnitude;
  shake->roughness = roughness;
  shake->positionInfluence = positionInfluence;
  shake->rotationInfluence = rotationInfluence;
  shakes.push_back(shake);
  return shake;
}

std::shared_ptr<CameraShakeInstance> CameraShaker::Jolt(float magnitude, float roughness, float seconds,
                                                        Vec3 positionInfluence, Vec3 rotationInfluence) {
  auto shake = StartShake(magnitude, roughness, 0, positionInfluence, rotationInfluence);
  shake->Advance(0);  // with no fade-in, this brings it to full strength
  shake->StartFadeOut(seconds);
  return shake;
}

void CameraShaker::OnUpdate() {
  if (shakes.empty()) return;
  Vec3 position{0};
  Vec3 angles{0};
  for (const auto& shake : shakes) {
    const Vec3 swing = shake->Advance(Clock::Delta());
    position += swing * shake->positionInfluence;
    angles += swing * shake->rotationInfluence;
  }
  // Erased only after the sums are taken: a shake that has just ended contributes zero, so the
  // last one leaves the object at its rest pose before the early return above takes over.
  std::erase_if(shakes, [](const auto& shake) { return shake->CurrentState() == CameraShakeInstance::State::Done; });
  Owner().SetLocalPosition(position);
  Owner().SetLocalRotation(Euler(angles));
}

}  // namespace qv
