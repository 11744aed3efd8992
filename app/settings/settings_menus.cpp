/*
 * Connects the settings widgets to the shared SettingsManager in both directions. The Show helpers
 * put stored values on the widgets, and the callbacks write a new value into the live settings,
 * save it, and only then run what follows from it. Saving comes first because ApplySettings and
 * the OnEnable methods reload from storage and would drop an unsaved change. The sound page works
 * in shares of 0 to 1, the selectors in option indices.
 */
#include "app/settings/settings_menus.h"

#include "app/settings/settings_manager.h"
#include "engine/core/strings.h"
#include "gameplay/run/game_play_handler.h"
#include "packages/localization/localization.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

SettingsManager& Manager() { return *SettingsManager::Instance(); }

// A widget's callback: stores its value in that field, then does what else the setting needs.
template <class T>
std::function<void(T)> Storing(T Settings::*field, void (*then)() = nullptr) {
  // Copies the field pointer and `then`, and looks up the manager on each call, so the callback
  // stays valid after this function has returned.
  return [=](T value) {
    Manager().settings.*field = value;
    Manager().SaveSettings();
    if (then) then();
  };
}

void Apply() { Manager().ApplySettings(); }

void ApplyDrivingAssistance() {
  const QZ_GamePlayHandler* run = QZ_GamePlayHandler::Instance();
  // Without a run or its car there is nothing to switch; the stored value is all that changes.
  if (!run || !run->playerController) return;
  run->playerController->enableHighwayControls = Manager().settings.highwayDrivingAssistanceStateEnabled;
}

void Show(ToggleSwitch& toggle, bool value, bool notify) {
  // The state is first set to the opposite, because Switch flips it: to show true it goes from
  // false to true.
  toggle.isEnabled = !value;
  toggle.Switch(notify);
}

// A stored index beyond the options is shown as it is applied: as the nearest.
void Show(OptionSelector& selector, int index) {
  selector.SelectOption(std::clamp(index, 0, int(selector.options.size()) - 1), false);
}

void Show(const GameSoundsSettingsMenu::SoundVolume& widgets, float volume) {
  // On a slider from 0 to 10, a volume of 0.7 stands at 7. Announcing the move would call Bind's
  // handler, which calls UpdateSettings and comes back here.
  widgets.slider->SetValue(Lerp(widgets.slider->minValue, widgets.slider->maxValue, volume), Announce::No);
  widgets.volumeText->text = PercentText(volume);
}

}  // namespace

// Rounded to a whole percent: 0.254 gives "25%".
std::string PercentText(float share) { return FormatFixed(share * 100, 0) + "%"; }

// ---- The game

void GameSettingsMenu::UpdateSettings() {
  const Settings& settings = Manager().settings;
  Show(*drivingAssistanceToggleSwitch, settings.highwayDrivingAssistanceStateEnabled, true);
  Show(*cameraShakeToggleSwitch, settings.cameraShakeEnabled, true);
  if (cameraAutoResetToggleSwitch) Show(*cameraAutoResetToggleSwitch, settings.cameraAutoResetEnabled, true);
  Show(*automaticGearboxToggleSwitch, settings.automaticGearboxEnabled, true);
  // Type 1 is the second option; whatever else is stored shows the first.
  Show(*speedometer, settings.speedometerType == 1 ? 1 : 0);
}

void GameSettingsMenu::OnEnable() {
  Manager().LoadSettings();
  UpdateSettings();
}

void GameSettingsMenu::OnStart() {
  drivingAssistanceToggleSwitch->onToggle =
      Storing(&Settings::highwayDrivingAssistanceStateEnabled, ApplyDrivingAssistance);
  cameraShakeToggleSwitch->onToggle =
      Storing(&Settings::cameraShakeEnabled, [] { SettingsManager::OnCameraShakeChanged.Raise(); });
  if (cameraAutoResetToggleSwitch) {
    cameraAutoResetToggleSwitch->onToggle =
        Storing(&Settings::cameraAutoResetEnabled, [] { SettingsManager::OnCameraAutoResetChanged.Raise(); });
  }
  automaticGearboxToggleSwitch->onToggle = Storing(&Settings::automaticGearboxEnabled);
  speedometer->onOptionSelected = Storing(&Settings::speedometerType);
}

// ---- Sound

void GameSoundsSettingsMenu::UpdateSettings() {
  const SoundSettings& volumes = Manager().settings.soundSettings;
  Show(soundVolumeEnvironment, volumes.environmentSoundVolume);
  Show(soundVolumeEngine, volumes.engineSoundVolume);
  Show(soundVolumeUI, volumes.uiSoundVolume);
}

void GameSoundsSettingsMenu::OnStart() {
  UpdateSettings();
  Bind(*soundVolumeEnvironment.slider, &SoundSettings::environmentSoundVolume);
  Bind(*soundVolumeEngine.slider, &SoundSettings::engineSoundVolume);
  Bind(*soundVolumeUI.slider, &SoundSettings::uiSoundVolume);
}

void GameSoundsSettingsMenu::Bind(Slider& slider, float SoundSettings::*volume) {
  slider.onValueChanged.Subscribe(*this, [this, &slider, volume](float value) {
    // The slider's value as a share of its maximum: 7 of 10 is stored as 0.7. This reverses Show's
    // Lerp for a slider that begins at 0.
    Manager().settings.soundSettings.*volume = value / slider.maxValue;
    Manager().SaveSettings();
    Manager().ApplySoundsSettings();
    // Brings the percentage beside the slider up to date.
    UpdateSettings();
  });
}

// ---- Graphics

void GraphicsSettingsMenu::OnEnable() {
  TranslateOptions();
  const Settings& settings = Manager().LoadSettings();
  Show(*graphicsQualitySelector, settings.graphicsQualityIndex);
  Show(*screenResolutionSelector, settings.screenResolutionIndex);
  Show(*antiAliasingSelector, settings.antiAliasingIndex);
  Show(*cameraFarDistanceSelector, settings.cameraFarDistanceIndex);
  Show(*enableMirrorsToggleSwitch, settings.enableCarsMirrors, false);
  Show(*postProcessingToggleSwitch, settings.postProcessingStateEnabled, false);
}

void GraphicsSettingsMenu::OnStart() {
  graphicsQualitySelector->onOptionSelected = Storing(&Settings::graphicsQualityIndex, Apply);
  screenResolutionSelector->onOptionSelected = Storing(&Settings::screenResolutionIndex, Apply);
  antiAliasingSelector->onOptionSelected = Storing(&Settings::antiAliasingIndex, Apply);
  // Apply ends by raising OnCameraDistanceChanged, which is how listeners learn of the new
  // distance.
  cameraFarDistanceSelector->onOptionSelected = Storing(&Settings::cameraFarDistanceIndex, Apply);
  enableMirrorsToggleSwitch->onToggle =
      Storing(&Settings::enableCarsMirrors, [] { SettingsManager::OnMirrorsSettingsChanged.Raise(); });
  postProcessingToggleSwitch->onToggle = Storing(&Settings::postProcessingStateEnabled, Apply);
}

void GraphicsSettingsMenu::TranslateOptions() {
  std::vector<std::string>& qualities = graphicsQualitySelector->options;
  // The terms are kept before the first translation overwrites them, so each later call translates
  // from the terms and not from an earlier language's text.
  if (qualitOptionsTitles.empty()) qualitOptionsTitles = qualities;
  std::ranges::transform(qualitOptionsTitles, qualities.begin(),
                         [](const std::string& term) { return ToUpper(Localization::Translate(term)); });
  // Only the first and last options are translated; those between stay as they are.
  antiAliasingSelector->options.at(0) = Localization::Translate("Disabled");
  antiAliasingSelector->options.back() = Localization::Translate("8×, slow");
}

}  // namespace qv
