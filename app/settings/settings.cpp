/*
 * Loads, limits and saves the player's settings, and reads the configuration that supplies their
 * defaults. One list pairs each preference key with its field, and reading JSON, reading
 * preferences and saving all walk it. Values from the preferences are laid over the defaults and
 * then clamped.
 */
#include "app/settings/settings.h"

#include "app/common_variables.h"
#include "engine/audio/mixer.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

// A new field must be listed here to be loaded or saved, and its type needs a LoadStored overload.
void ForEachSetting(auto& settings, auto visit) {
  using namespace COMMON_VARIABLES::PREFERENCES;
  visit(CONTROLLER_TYPE_INDEX, settings.controllerTypeIndex);
  visit(STEERING_WHEEL_MAX_ANGLE, settings.steeringWheelMaxAngle);
  visit(STEERING_SENSITIVITY, settings.steeringSensitivity);
  visit(HIGHWAY_DRIVING_ASSISTANCE, settings.highwayDrivingAssistanceStateEnabled);
  visit(CAMERA_SHAKE, settings.cameraShakeEnabled);
  visit(CAMERA_AUTO_RESET, settings.cameraAutoResetEnabled);
  visit(AUTOMATIC_GEARBOX, settings.automaticGearboxEnabled);
  visit(SPEEDOMETER_TYPE, settings.speedometerType);
  visit(GRAPHICS_QUALITY_INDEX, settings.graphicsQualityIndex);
  visit(SCREEN_RESOLUTION_INDEX, settings.screenResolutionIndex);
  visit(ANTI_ALIASING_INDEX, settings.antiAliasingIndex);
  visit(CAMERA_FAR_DISTANCE_INDEX, settings.cameraFarDistanceIndex);
  visit(ENABLE_CARS_MIRRORS, settings.enableCarsMirrors);
  visit(POST_PROCESSING, settings.postProcessingStateEnabled);
  visit(ENVIRONMENT_SOUND_VOLUME, settings.soundSettings.environmentSoundVolume);
  visit(ENGINE_SOUND_VOLUME, settings.soundSettings.engineSoundVolume);
  visit(UI_SOUND_VOLUME, settings.soundSettings.uiSoundVolume);
}

// The field's type picks the overload. Its current value doubles as the fallback, so a missing key
// leaves the default in place.
void LoadStored(std::string_view key, int& value) { value = Prefs::GetInt(key, value); }

void LoadStored(std::string_view key, float& value) { value = Prefs::GetFloat(key, value); }

void LoadStored(std::string_view key, bool& value) { value = Prefs::GetBool(key, value); }

// A damaged value must not leave the car without controls, or deafen the player.
void KeepPlayable(Settings& settings) {
  const auto hold = [](auto& value, auto least, auto most) { value = std::clamp(value, least, most); };
  // With five controller types a stored 9 becomes 4, and -3 becomes 0.
  hold(settings.controllerTypeIndex, 0, Settings::kControllerTypes - 1);
  hold(settings.steeringWheelMaxAngle, Settings::kMinSteeringWheelAngle, Settings::kMaxSteeringWheelAngle);
  hold(settings.steeringSensitivity, Settings::kMinSteeringSensitivity, Settings::kMaxSteeringSensitivity);
  hold(settings.soundSettings.environmentSoundVolume, 0.f, 1.f);
  hold(settings.soundSettings.engineSoundVolume, 0.f, 1.f);
  hold(settings.soundSettings.uiSoundVolume, 0.f, 1.f);
}

template <class T>
void ReadTable(const Json& json, std::vector<T>& table) {
  json.Read(table);
  // An index is clamped to its table where it is used, and an empty table has no entry to clamp
  // to.
  if (table.empty()) json.Reject("must not be empty");
}

}  // namespace

Settings Settings::FromJson(const Json& json) {
  Settings settings;
  ForEachSetting(settings, [&](std::string_view key, auto& value) { json[key].Read(value); });
  return settings;
}

Settings Settings::FromPrefs(const Settings& defaults) {
  Settings settings = defaults;
  ForEachSetting(settings, [](std::string_view key, auto& value) { LoadStored(key, value); });
  // Comes after the stored values are laid over, so that both they and the defaults are held to
  // the limits.
  KeepPlayable(settings);
  return settings;
}

// Writes every listed setting, even one that equals its default. From then on a changed default no
// longer reaches this player, since FromPrefs falls back only for missing keys.
void Settings::Save() const {
  // The plus makes a boolean 1 or 0.
  ForEachSetting(*this, [](std::string_view key, auto value) { Prefs::Set(key, +value); });
}

SettingsConfig* SettingsConfig::Instance() { return Resources::Keep<SettingsConfig>("SettingsConfig"); }

SettingsConfig SettingsConfig::FromJson(const Json& json) {
  const auto group = [&](std::string_view key) { return Resources::Load<MixerGroup>(json[key].As<std::string>()); };
  SettingsConfig config{
      .defaultSettings = json["defaultSettings"].As<Settings>(),
      .motorvoicesPlayerGroup = group("motorvoicesPlayerGroup"),
      .motorvoicesOpponentGroup = group("motorvoicesOpponentGroup"),
      .motorvoicesWindNoiseGroup = group("motorvoicesWindNoiseGroup"),
      .environmentSoundsGroup = group("environmentSoundsGroup"),
      .uiSoundsGroup = group("uiSoundsGroup"),
  };
  // The tables and numbers from here on already hold their member defaults, so the JSON needs to
  // name only what differs.
  ReadTable(json["antiAliasingValues"], config.antiAliasingValues);
  ReadTable(json["screenResolutionScales"], config.screenResolutionScales);
  ReadTable(json["cameraFarDistanceFactors"], config.cameraFarDistanceFactors);
  json["baseCameraFarDistance"].Read(config.baseCameraFarDistance);
  json["targetFrameRate"].Read(config.targetFrameRate);
  return config;
}

}  // namespace qv
