#pragma once

#include "app/settings/settings.h"
#include "engine/scene/object.h"

namespace qv {

// Holds the live settings for the whole run of the game. To change one: write it into `settings`, save, then apply.
class SettingsManager : public Component {
 public:
  static inline Ref<SettingsManager> instance;
  static inline Event<> OnCameraDistanceChanged;  // after every ApplySettings
  static inline Event<> OnCameraShakeChanged;     // the menus raise these three
  static inline Event<> OnCameraAutoResetChanged;
  static inline Event<> OnMirrorsSettingsChanged;

  Settings settings;

  // Never empty: it is made when missing.
  static SettingsManager* Instance();

  // Forgets what was not saved. It only reads memory, so it may be called in every frame.
  Settings& LoadSettings();
  void SaveSettings() const;
  void ApplySettings();

  // False when a mixer refused its volume.
  bool ApplySoundsSettings();
  void RequestSoundSettingsRetry();

  int GetCameraFarDistance();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr float SoundSettingsRetrySeconds = 10;
  static constexpr float SoundSettingsSafetyInterval = 2;

  void ListenForInterruptions();
  bool HasConfig();
  bool CaptureNativeScreenSize();

  const SettingsConfig* config = nullptr;
  std::shared_ptr<MixerGroup> kvsAudioMixerGroup;
  IVec2 nativeScreenSize;
  double retrySoundSettingsUntil = 0;  // on the real-time clock
  double nextSoundSettingsSafetyApply = 0;
};

}  // namespace qv
