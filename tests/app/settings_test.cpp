/*
 * Changes settings through the real pages, by taps and slider positions, and then looks for the
 * effect in the car, the cameras, the renderer, the mixers and Prefs. Most checks that matter come
 * twice: once in the paused or resumed run, and again after LaunchToHome, which shows that the
 * value was stored and read back. OnPage and WhilePaused nest, and each returns to the screen it
 * started from, so the work given to them must leave that way back open.
 */
#include "app/settings/settings_manager.h"
#include "content/sounds/sounds.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "gameplay/controls/input_controls_customization_manager.h"
#include "packages/device/local_consent.h"
#include "packages/localization/localization.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/input/touch_steering_wheel.h"
#include "services/game_services.h"
#include "tests/support/game/highway_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public HighwayTest {
 protected:
  static constexpr std::array kPages{"gameSettingsScreen",  "controlsSettingsScreen", "graphicsSettingsScreen",
                                     "soundSettingsScreen", "languageSettingsScreen", "aboutScreen"};

  // Opens the page, does that there, goes back to the list of pages, and closes it.
  void OnPage(std::string_view page, const std::function<void()>& work) {
    // Settings open from the home screen as well as from the pause menu, so the way back is
    // remembered, not assumed.
    const std::string origin = pilot->State().screen;
    const std::string entry = fmt::format("CloseAndOpenScreen:{}", page);
    Tap("OpenSettings");
    Tap(entry);
    pilot->Wait(0.4);
    work();
    Tap("OnBackButtonPressed");
    AwaitScreen(origin);
    pilot->Wait(0.4);
    EXPECT_TRUE(pilot->FindWidget(entry).value_or(WidgetInfo{}).usable) << "back from " << page << " shows the list";
    Tap("CloseMenu");
    pilot->Wait(0.4);
  }

  // The names are tapped in the order given. An empty list still opens and closes the page, which
  // is a check of its own.
  void TapOnPage(std::string_view page, std::vector<std::string_view> widgets) {
    OnPage(page, [&] { std::ranges::for_each(widgets, [&](std::string_view name) { Tap(name); }); });
  }

  void WhilePaused(const std::function<void()>& work) {
    Tap("OpenPauseScreen");
    AwaitScreen("pauseMenuScreen");
    // The work has to end on the pause menu, because the button tapped next resumes the run from
    // there.
    work();
    Tap("OpenGamePlayScreen");
    pilot->Wait(0.4);
  }

  // The tap stays one pixel inside either end, so shares 0 and 1 still hit the slider. For a
  // slider from x 100 to 300, share 0 taps 101, 0.5 taps 200 and 1 taps 299.
  void SlideTo(std::string_view slider, float share) {
    const Rect rect = pilot->FindWidget(slider).value().rect;
    pilot->Tap(Vec2(Lerp(rect.min.x + 1, rect.max.x - 1, share), rect.Centre().y));
  }

  static float Decibels(std::string_view mixer) { return MixerNamed(mixer)->mixer->Get("volume").value(); }

  static CarCamera& Eye() { return *Ref(Scenes::Find<CarCamera>()); }

  static float FarClip() { return Eye().Owner().GetInChildren<Camera>()->farClip; }

  // The mirrors are recognised by a camera somewhere beneath the player's car.
  static bool HasMirrors() { return Handler().player->GetInChildren<Camera>(); }

  static bool HasVignette() {
    const auto canvases = Service<UiSystem>().ScreenRoots();
    return canvases.front()->Owner().GetInChildren<Image>()->Enabled();  // it lies below all the others
  }

  // How far the steering has come a moment after the arrow is pressed.
  float SteeringAfterANudge() {
    const Vec2 arrow = pilot->FindWidget("Right").value().rect.Centre();
    pilot->Finger(1, FingerEvent::Phase::Down, arrow);
    pilot->Wait(0.1);
    // Read while the finger is still down and the steering is still moving, so the value depends
    // on the sensitivity. The second's wait after release lets the wheel settle before another
    // nudge.
    const float steering = Car().steerInput;
    pilot->Finger(1, FingerEvent::Phase::Up, arrow);
    pilot->Wait(1);
    return steering;
  }
};

TEST_F(SettingsTest, GameplaySettingsTakeHoldInThePausedRunAndAfterARestart) {
  // True stands for the state of a fresh start. The gear button and mph are its opposites, so they
  // are compared with !on.
  const auto expectAll = [&](bool on) {
    EXPECT_EQ(Car().enableHighwayControls, on);
    EXPECT_EQ(Eye().orbit.resetsItself, on);
    EXPECT_EQ(Shows("GearUp"), !on);
    EXPECT_EQ(Shows("km/h"), on);
    EXPECT_EQ(Shows("mph"), !on);
    EXPECT_EQ(SettingsManager::Instance()->settings.cameraShakeEnabled, on);
  };
  StartOnEmptyRoad();
  pilot->Wait(1);
  expectAll(true);
  int shakeChanges = 0;
  SettingsManager::OnCameraShakeChanged.Subscribe(*pilot, [&] { ++shakeChanges; });
  WhilePaused([&] {
    TapOnPage("gameSettingsScreen", {"drivingAssistanceToggleSwitch", "automaticGearboxToggleSwitch",
                                     "cameraShakeToggleSwitch", "cameraAutoResetToggleSwitch", "speedometer:Right"});
    TapOnPage("gameSettingsScreen", {});  // showing the values again must not flip them
    // Going through the settings pages must not set the paused run going.
    EXPECT_EQ(Clock::Scale(), 0);
  });
  // The switch was tapped once, yet two notices came, so a subscriber cannot take each notice for
  // a flip.
  EXPECT_EQ(shakeChanges, 2);
  expectAll(false);

  LaunchToHome();
  StartOnEmptyRoad();
  pilot->Wait(1);
  expectAll(false);
}

TEST_F(SettingsTest, GraphicsAndSoundTakeHoldInThePausedRunAndAfterARestart) {
  StartOnEmptyRoad();
  // The fields are quality, resolution scale and anti-aliasing samples. One step left, left and
  // right then turns 2, 1, 0 into 1, 0.75, 2.
  EXPECT_THAT(Renderer::Settings(), testing::FieldsAre(2, 1, 0));
  EXPECT_EQ(FarClip(), 500);
  EXPECT_FALSE(HasMirrors() || HasVignette());
  WhilePaused([&] {
    TapOnPage("graphicsSettingsScreen",
              {"graphicsQualitySelector:Left", "screenResolutionSelector:Left", "antiAliasingSelector:Right",
               "cameraFarDistanceSelector:Left", "enableMirrorsToggleSwitch", "postProcessingToggleSwitch"});
    OnPage("soundSettingsScreen", [&] {
      SlideTo("soundVolumeEngine", 0);
      SlideTo("soundVolumeEnvironment", 0.5f);
      SlideTo("soundVolumeUI", 1);
      EXPECT_EQ(TextOf("soundVolumeEnvironment:Value"), "50%");
    });
  });

  // The first pass looks at the resumed run, the second at a new launch that has just the stored
  // values to go by.
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted);
    if (restarted) {
      LaunchToHome();
      StartOnEmptyRoad();
    }
    EXPECT_THAT(Renderer::Settings(), testing::FieldsAre(1, 0.75f, 2));
    EXPECT_EQ(FarClip(), 200);
    EXPECT_TRUE(HasMirrors() && HasVignette());
    // The engine slider is the one at zero, and these four mixers all follow it down to silence.
    for (const char* mixer : {"Vehicle", "PlayerEngine", "OpponentEngine", "Wind"})
      EXPECT_NEAR(Decibels(mixer), -80, 0.1f);
    EXPECT_NEAR(Decibels("Environment"), -20, 0.1f);
    // A full slider gives -14 dB and not 0, so this mixer has a ceiling of its own.
    EXPECT_NEAR(Decibels("Ui"), -14, 0.1f);
  }
}

TEST_F(SettingsTest, TheHighestAntiAliasingSaysThatItIsSlow) {
  LaunchToHome();
  OnPage("graphicsSettingsScreen", [&] {
    std::vector<std::string> shown{TextOf("antiAliasingSelector")};
    for (int step = 0; step < 3; ++step) {
      Tap("antiAliasingSelector:Right");
      shown.push_back(TextOf("antiAliasingSelector"));
    }
    EXPECT_THAT(shown, ElementsAre("DISABLED", "2×", "4×", "8×, SLOW"));
  });
}

TEST_F(SettingsTest, ControlsTakeHoldInThePausedRunAndAfterARestart) {
  StartOnEmptyRoad();
  pilot->Wait(1);
  const float usual = SteeringAfterANudge();
  WhilePaused([&] {
    OnPage("controlsSettingsScreen", [&] {
      EXPECT_EQ(TextOf("steeringSensitivitySlider:Value"), "70%");
      SlideTo("steeringSensitivitySlider", 0);
    });
  });
  // The lowest sensitivity must slow the steering to under half of what 70% gives, but must not
  // stop it.
  EXPECT_THAT(SteeringAfterANudge(), testing::AllOf(testing::Gt(0), testing::Lt(usual / 2)));

  WhilePaused([&] {
    OnPage("controlsSettingsScreen", [&] {
      // The angle slider belongs to the steering wheel and appears once tab 0 is chosen.
      EXPECT_FALSE(Shows("steeringWheelMaxAngleSlider"));
      Tap("SelectTab:0");
      pilot->Wait(0.3);
      SlideTo("steeringWheelMaxAngleSlider", 0);
      EXPECT_EQ(TextOf("steeringWheelMaxAngleSlider:Value"), "50°");
    });
  });
  for (const bool restarted : {false, true}) {
    if (restarted) {
      LaunchToHome();
      StartOnEmptyRoad();
    }
    EXPECT_EQ(Ref(Scenes::Find<TouchSteeringWheel>(Search::Active))->maxAngle, 50);
    // The lowest slider position stored 2 under the key ending in 1. Choosing tab 0 and moving its
    // slider afterwards leaves that number alone.
    EXPECT_EQ(Prefs::GetFloat("steeringSensitivity1"), 2);
  }
}

TEST_F(SettingsTest, TiltIsOfferedOnlyWhereTheDeviceCanTellItAndTheOtherTypesKeepTheirNumbers) {
  for (const bool sensor : {true, false}) {
    Launch();
    // The sensor is set between Launch and the first-start steps, so it is in place before the
    // settings page is built.
    App().tiltSensor = sensor;
    PassFirstStart();
    OnPage("controlsSettingsScreen", [&] {
      EXPECT_EQ(Shows("SelectTab:3"), sensor);
      Tap("SelectTab:4");
    });
    // Tab 4 stores 4 even when tab 3 is hidden: the index is a fixed number, not a position among
    // the visible tabs.
    EXPECT_EQ(SettingsManager::Instance()->settings.controllerTypeIndex, 4);
  }
}

TEST_F(SettingsTest, TheLayoutEditorOpensFromARunOnlyAndLeadsBackToThePause) {
  LaunchToHome();
  // The button is there on the home screen but cannot be used; value() would throw if it were
  // missing.
  OnPage("controlsSettingsScreen", [&] { EXPECT_FALSE(pilot->FindWidget("CustomizeControlsClicked").value().usable); });
  StartOnEmptyRoad();
  WhilePaused([&] {
    Tap("OpenSettings");
    Tap("CloseAndOpenScreen:controlsSettingsScreen");
    Tap("CustomizeControlsClicked");
    Tap("GoBackButtonClicked");
    // Leaving the editor skips the settings list and lands straight on the pause menu, with time
    // still stopped.
    AwaitScreen("pauseMenuScreen");
    EXPECT_EQ(Clock::Scale(), 0);
  });
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_FALSE(Scenes::Find<InputControlsCustomizationManager>()->enableCustomizationMode);
}

TEST_F(SettingsTest, StoredValuesOutOfRangeAreHeldToTheNearestAndLeftAsTheyAre) {
  Launch();
  Prefs::SetInt("graphicsQualityIndex", 99);
  Prefs::SetInt("screenResolutionIndex", -3);
  Prefs::SetInt("antiAliasingIndex", 7);
  Prefs::SetInt("enableCarsMirrors", 2);
  Prefs::SetFloat("uiSoundVolume", 50);
  LaunchToHome();
  // 99 is held to quality 3, -3 to the smallest scale 0.5, and 7 to the 8 samples at the top.
  EXPECT_THAT(Renderer::Settings(), testing::FieldsAre(3, 0.5f, 8));
  // A stored 2 does not switch the mirrors on.
  EXPECT_FALSE(SettingsManager::Instance()->settings.enableCarsMirrors);
  // A volume of 50 sounds the same as a full slider.
  EXPECT_NEAR(Decibels("Ui"), -14, 0.1f);
  OnPage("graphicsSettingsScreen", [&] { EXPECT_EQ(TextOf("graphicsQualitySelector"), "ULTRA"); });
  // The limit applies to the value in use; showing the page does not write it back.
  EXPECT_EQ(Prefs::GetInt("graphicsQualityIndex"), 99);
}

TEST_F(SettingsTest, TheManagerStaysTheOnlyOneAndPutsALostVolumeBack) {
  LaunchToHome();
  const Ref first = SettingsManager::Instance();
  const Ref second = &Scenes::Active().Add("Second").Add<SettingsManager>();
  MixerNamed("Ui")->mixer->Set("volume", 0);
  pilot->Wait(2.1);
  // The newcomer removes itself, so its Ref turns false while the first manager stays the
  // instance.
  EXPECT_TRUE(first && !second && SettingsManager::Instance() == first);
  // The volume forced to 0 dB is noticed and put back within the 2.1 seconds.
  EXPECT_LT(Decibels("Ui"), -15);
}

TEST_F(SettingsTest, TheAboutPageLeadsToTheMakersAndBackToTheConsentForm) {
  LaunchToHome();
  std::vector<std::string> opened;
  App().openWithSystem = [&](const std::string& address) { return opened.push_back(address), true; };
  // The space and the ampersand have to be escaped as %20 and %26. A bare ampersand would end the
  // body of the mail address early.
  Device().name = "Ana & Bo";
  TapOnPage("aboutScreen", {"OpenPrivacy", "OpenSupport", "ShowPrivacyOptionsForm", "Decline"});
  EXPECT_THAT(
      opened,
      ElementsAre("https://quorvane.example/quorvane/privacy?utm_source=Quorvane&utm_medium=Settings+Menu",
                  testing::AllOf(HasSubstr("mailto:support@quorvane.example?subject=Quorvane&body=%C2%B7%20Write"),
                                 HasSubstr("Desktop%3AAna%20%26%20Bo%2F"))));
  EXPECT_EQ(LocalConsent::StoredAnswer(), false);
}

TEST_F(SettingsTest, ALanguageShowsAtOnceIsKeptAndFitsEveryPage) {
  LaunchToHome();
  for (const auto& [language, title] : {std::pair("Spanish", "IDIOMA"), {"Arabic", "اللغة"}, {"English", "LANGUAGE"}}) {
    SCOPED_TRACE(language);
    OnPage("languageSettingsScreen", [&] {
      Tap(fmt::format("SelectLanguage:{}", language));
      // Checked with the page still open, so the language changes without a reload; the check
      // after the relaunch shows that it was stored.
      EXPECT_EQ(TextOf("Title"), title);
    });
    LaunchToHome();
    EXPECT_EQ(Localization::CurrentLanguage().name, language);

    const auto expectTidyAtAnyShape = [&] {
      pilot->Wait(0.8);
      // The last shape stays in force for the taps that follow.
      for (const IVec2& size : {IVec2(1024, 768), IVec2(2400, 1080), IVec2(1280, 720)}) {
        App().screenSize = size;
        ExpectTidy();
      }
    };
    for (const char* page : kPages) OnPage(page, expectTidyAtAnyShape);
    // Each overlay is paired with the widget that closes it, as it must be gone before the next
    // one opens.
    const std::pair<std::function<void()>, const char*> overlays[] = {
        {[&] { Tap("OpenSettings"); }, "CloseMenu"},
        {[&] { Tap("OpenMoreOptions"); }, "CloseMenu"},
        {[] { NativeGameServices().ShowLeaderboards(); }, "CloseView"},
        {[] { NativeGameServices().ShowAchievements(); }, "CloseView"},
        {[] { Consent().ShowPrivacyOptionsForm([](const auto&) {}); }, "Accept"},
    };
    for (const auto& [open, close] : overlays) {
      open();
      expectTidyAtAnyShape();
      Tap(close);
    }
  }
}

}  // namespace
}  // namespace qv
