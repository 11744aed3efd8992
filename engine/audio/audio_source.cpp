/*
 * Keeps each source's playbacks and moves them on, while the SoundStage decides what is heard.
 * Play() and PlayOneShot() both go through Begin(), which adds a playback and enters the source in
 * the stage's list. The stage calls Advance() once a frame while the source runs, and drops it
 * when no playback is left. Listeners and reverb zones are listed while enabled. The stage holds
 * all of these by bare pointer, so each has to leave its list before it is destroyed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sound_stage.h"
#include "engine/scene/scene.h"

namespace qv {
namespace {

constexpr float kJumpSpeed = 250;      // m/s: faster than two cars can close
constexpr float kDopplerAgility = 30;  // per second

class PassingSource : public AudioSource {
 protected:
  void OnUpdate() override {
    if (!IsPlaying()) Owner().Destroy();
  }
};

}  // namespace

AudioSource::~AudioSource() {
  if (auto* stage = ServiceIfRunning<SoundStage>(); stage && listed) std::erase(stage->sources, this);
}

void AudioSource::PlayAtPoint(std::shared_ptr<AudioClip> clip, Vec3 point, std::shared_ptr<MixerGroup> output,
                              float volume) {
  auto& source = Scenes::Active().Add("Passing sound", point).Add<PassingSource>();
  source.output = std::move(output);
  source.spatialBlend = 1;
  source.minDistance = 10;
  source.dopplerLevel = 0;
  source.PlayOneShot(std::move(clip), volume);
}

void AudioSource::Play(float seconds) {
  // One-shots play on. The main clip starts over, or just ends if no clip is set any more.
  std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
  Begin(clip, 1, seconds, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  Begin(std::move(shot), volumeScale, INFINITY, true);
}

void AudioSource::Stop() {
  playbacks.clear();
  paused = false;
}

void AudioSource::Pause() { paused = !playbacks.empty(); }

void AudioSource::Resume() { paused = false; }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Begin(std::shared_ptr<AudioClip> begun, float volumeScale, float seconds, bool oneShot) {
  // The pause belongs to the whole source, so beginning anything sets its paused playbacks going
  // again.
  paused = false;
  if (!begun || !Enabled() || !Owner().ActiveInHierarchy()) return;
  auto& stage = Service<SoundStage>();
  const float length = begun->Seconds();
  playbacks.push_back({++stage.lastPlaybackId, std::move(begun), length, volumeScale, seconds, oneShot});
  if (!std::exchange(listed, true)) stage.sources.push_back(this);
}

void AudioSource::Advance(float seconds) {
  // The position moves by pitch but timeLeft by real time: at pitch 2, a frame of 0.02 s adds 0.04
  // s to the position and takes 0.02 s from timeLeft.
  const float step = seconds * PlayablePitch(pitch);
  for (Playback& playback : playbacks) {
    playback.position += step;
    playback.timeLeft -= seconds;
    if (playback.position >= playback.length && loop && !playback.oneShot) {
      // Keeping the overshoot holds the loop in time: 2.1 s into a clip of 2 s becomes 0.1 s.
      playback.position = std::fmod(playback.position, playback.length);
    }
  }
  std::erase_if(playbacks, [](const Playback& p) { return p.position >= p.length || p.timeLeft <= 0; });
}

// A small jump, such as a change of camera, lasts one frame and so is never the median of three.
float AudioSource::Recession::Track(float newDistance) {
  // After a gap in frames the old distance says nothing about speed, so tracking starts afresh.
  if (frame != Clock::FrameNumber() - 1) {
    *this = {};
  } else if (const float seconds = Clock::Delta(); seconds > 0) {
    const float measured = (newDistance - distance) / seconds;
    if (std::abs(measured) < kJumpSpeed) recent = {recent[1], recent[2], measured};
    // Clamping the newest to the range of the other two yields the median: 2, 3 and 180 give 3.
    const auto [low, high] = std::minmax(recent[0], recent[1]);
    speed = Lerp(speed, std::clamp(recent[2], low, high), Approach(kDopplerAgility, seconds));
  }
  distance = newDistance;
  frame = Clock::FrameNumber();
  return speed;
}

float AudioSource::Recession::Linger(float attenuation) {
  constexpr float kFastestFade = 7;  // per second
  return heard = std::max(attenuation, heard * (1 - Approach(kFastestFade, Clock::RealDelta())));
}

AudioListener* AudioListener::Current() {
  const auto& listeners = Service<SoundStage>().listeners;
  return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() { Service<SoundStage>().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(Service<SoundStage>().listeners, this); }

void AudioReverbZone::OnEnable() { Service<SoundStage>().reverbZones.push_back(this); }

void AudioReverbZone::OnDisable() { std::erase(Service<SoundStage>().reverbZones, this); }

}  // namespace qv
