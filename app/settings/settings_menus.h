/*
 * Declares one component for each page, for driving, sound and graphics, holding references to
 * widgets that are wired from outside. The pages share no state with each other; each works on the
 * settings held by SettingsManager. OnEnable or OnStart puts the stored values on the widgets, and
 * OnStart attaches the callbacks that store changes.
 */
#pragma once

#include "app/settings/settings.h"
#include "app/ui/widgets/option_selector.h"
#include "app/ui/widgets/toggle_switch.h"
#include "engine/ui/slider.h"

// The pages of the settings. Each shows what is stored, and stores every change at once.
namespace qv {

class GameSettingsMenu : public Component {
 public:
  Ref<ToggleSwitch> drivingAssistanceToggleSwitch;
  Ref<ToggleSwitch> cameraShakeToggleSwitch;
  Ref<ToggleSwitch> cameraAutoResetToggleSwitch;  // optional
  Ref<ToggleSwitch> automaticGearboxToggleSwitch;
  Ref<OptionSelector> speedometer;

  void UpdateSettings();

 protected:
  // The camera auto-reset switch is left out because a page may lack it.
  NEEDS_WIRING(drivingAssistanceToggleSwitch, cameraShakeToggleSwitch, automaticGearboxToggleSwitch, speedometer)
  void OnEnable() override;
  void OnStart() override;
};

class GameSoundsSettingsMenu : public Component {
 public:
  struct SoundVolume {
    Ref<Slider> slider;
    Ref<Label> volumeText;

    // Lets the pair be tested as one: a slider without its text counts as not wired.
    explicit operator bool() const { return slider && volumeText; }
  };

  SoundVolume soundVolumeEnvironment;
  SoundVolume soundVolumeEngine;
  SoundVolume soundVolumeUI;

  void UpdateSettings();

 protected:
  NEEDS_WIRING(soundVolumeEnvironment, soundVolumeEngine, soundVolumeUI)
  void OnStart() override;

 private:
  // The member pointer picks which of the three volumes the slider writes.
  void Bind(Slider& slider, float SoundSettings::*volume);
};

class GraphicsSettingsMenu : public Component {
 public:
  Ref<OptionSelector> graphicsQualitySelector;  // its options begin as terms
  Ref<OptionSelector> screenResolutionSelector;
  Ref<OptionSelector> antiAliasingSelector;
  Ref<OptionSelector> cameraFarDistanceSelector;
  Ref<ToggleSwitch> enableMirrorsToggleSwitch;
  Ref<ToggleSwitch> postProcessingToggleSwitch;

 protected:
  NEEDS_WIRING(graphicsQualitySelector, screenResolutionSelector, antiAliasingSelector, cameraFarDistanceSelector,
               enableMirrorsToggleSwitch, postProcessingToggleSwitch)
  void OnEnable() override;
  void OnStart() override;

 private:
  void TranslateOptions();

  // The untranslated terms, in the order of the selector's options; filled by the first
  // TranslateOptions.
  std::vector<std::string> qualitOptionsTitles;
};

// "70%" for 0.7.
std::string PercentText(float share);

}  // namespace qv
