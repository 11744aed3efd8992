/*
 * Turns the stored settings into renderer, frame rate and mixer state, and repeats the sound part
 * because a mixer may refuse a volume. LoadSettings overwrites the `settings` member that the
 * other methods read, so a change has to be saved before ApplySettings, which loads again, or it
 * is lost. OnUpdate drives the repeats from two deadlines, one opened by RequestSoundSettingsRetry
 * and one periodic.
 */
#include "app/settings/settings_manager.h"

#include "app/persistent.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/render/renderer.h"
#include "packages/vehicle/vehicle_settings.h"

namespace qv {
namespace {

// An index left over from a longer table still finds an entry: with four entries, 7 becomes 3 and
// -1 becomes 0. The table must not be empty.
int ClampedIndex(const auto& table, int index) { return std::clamp(index, 0, int(table.size()) - 1); }

auto ClampedEntry(const auto& table, int index) { return table[ClampedIndex(table, index)]; }

bool SetVolume(const std::shared_ptr<MixerGroup>& group, float volume, float scale) {
  constexpr float kSilence = 0.0001f;
  // A group that is not there cannot refuse, so it counts as accepted; otherwise the retry would
  // run its full time for nothing.
  if (!group || !group->mixer) return true;
  // Decibels from a linear share: 0.5 at scale 0.2 gives 0.1, or -20 dB. Zero has no logarithm, so
  // silence is 0.0001, or -80 dB.
  return group->mixer->Set("volume", 20 * std::log10(volume > 0 ? volume * scale : kSilence));
}

}  // namespace

SettingsManager* SettingsManager::Instance() { return Persistent::Ensure<SettingsManager>("Settings Manager"); }

Settings& SettingsManager::LoadSettings() {
  if (HasConfig()) settings = Settings::FromPrefs(config->defaultSettings);
  return settings;
}

void SettingsManager::SaveSettings() const { settings.Save(); }

void SettingsManager::ApplySettings() {
  if (!HasConfig()) return;
  Renderer::Options& picture = Renderer::Settings();
  App().targetFrameRate = config->targetFrameRate;
  picture.quality = ClampedIndex(Renderer::kQualityLevels, settings.graphicsQualityIndex);
  LoadSettings();
  if (CaptureNativeScreenSize()) {
    picture.scale = ClampedEntry(config->screenResolutionScales, settings.screenResolutionIndex);
  }
  picture.samples = ClampedEntry(config->antiAliasingValues, settings.antiAliasingIndex);
  OnCameraDistanceChanged.Raise();
}

bool SettingsManager::ApplySoundsSettings() {
  if (!HasConfig()) return false;
  const SoundSettings& sound = settings.soundSettings;
  bool accepted = SetVolume(kvsAudioMixerGroup, sound.engineSoundVolume, 0.2f);
  // Plain `&=` evaluates each call, so one refusal does not keep the later groups from getting
  // their volumes.
  accepted &= SetVolume(config->motorvoicesPlayerGroup, sound.engineSoundVolume, 0.15f);
  accepted &= SetVolume(config->motorvoicesOpponentGroup, sound.engineSoundVolume, 0.15f);
  accepted &= SetVolume(config->motorvoicesWindNoiseGroup, sound.engineSoundVolume, 0.15f);
  accepted &= SetVolume(config->environmentSoundsGroup, sound.environmentSoundVolume, 0.2f);
  accepted &= SetVolume(config->uiSoundsGroup, sound.uiSoundVolume, 0.2f);
  return accepted;
}

void SettingsManager::RequestSoundSettingsRetry() {
  retrySoundSettingsUntil = Clock::RealNow() + SoundSettingsRetrySeconds;
}

int SettingsManager::GetCameraFarDistance() {
  static const SettingsConfig kBuiltIn;
  const int index = LoadSettings().cameraFarDistanceIndex;
  // LoadSettings has just looked for the config; if there is none, the built-in tables still give
  // a distance.
  const SettingsConfig& tables = config ? *config : kBuiltIn;
  return TruncateToInt(ClampedEntry(tables.cameraFarDistanceFactors, index) * tables.baseCameraFarDistance);
}

void SettingsManager::OnCreate() {
  if (!Persistent::Claim(*this)) return;
  ListenForInterruptions();
  if (!HasConfig()) {
    Log::Error("[SettingsConfig] Missing asset at Resources/SettingsConfig. Settings cannot be applied.");
  }
  kvsAudioMixerGroup = VehicleSettings::Instance().AudioMixer();

  LoadSettings();
  ApplySettings();
  ApplySoundsSettings();
  RequestSoundSettingsRetry();
}

void SettingsManager::OnUpdate() {
  const double now = Clock::RealNow();
  // Within the window each frame tries again until every mixer accepts; setting the deadline to 0
  // then closes it early.
  if (now <= retrySoundSettingsUntil) {
    if (ApplySoundsSettings()) retrySoundSettingsUntil = 0;
  } else if (now >= nextSoundSettingsSafetyApply) {
    nextSoundSettingsSafetyApply = now + SoundSettingsSafetyInterval;
    ApplySoundsSettings();
  }
}

// After any of these a mixer may have lost its volume, and may not take a new one at once.
void SettingsManager::ListenForInterruptions() {
  Scenes::OnLoaded().Subscribe(*this, [this](Scene&) {
    ApplySoundsSettings();
    RequestSoundSettingsRetry();
  });
  App().onPauseChanged.Subscribe(*this, [this](bool paused) {
    if (!paused) RequestSoundSettingsRetry();
  });
  App().onFocusChanged.Subscribe(*this, [this](bool focused) {
    if (focused) RequestSoundSettingsRetry();
  });
}

bool SettingsManager::HasConfig() {
  if (!config) config = SettingsConfig::Instance();
  return config;
}

// A phone may start upright. Its picture is left alone until it has been seen on its side.
bool SettingsManager::CaptureNativeScreenSize() {
  const IVec2 screen = App().screenSize;
  // Captured once: 1920×1080 is taken, 1080×1920 is not, and later sizes change nothing.
  if (nativeScreenSize == IVec2() && screen.y > 0 && screen.x > screen.y) nativeScreenSize = screen;
  return nativeScreenSize != IVec2();
}

}  // namespace qv
