/*
 * Checks what a player hears and sees of a car: its engine in motion and at rest, its exhausts,
 * its pop-up headlights and the effect of the sound settings. Sound is judged from short
 * recordings of the game's own output, mostly as a ratio between two of them. Swap replaces the
 * player's car in the loaded scene, so one scene serves for several cars.
 */
#include "app/player_vehicles_manager.h"
#include "app/settings/settings_manager.h"
#include "content/workshops/workshops.h"
#include "engine/audio/audio.h"
#include "engine/render/lens_flare.h"
#include "engine/store/prefs.h"
#include "gameplay/run/game_play_handler.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/game/game_test.h"
#include "tests/support/recording.h"
#include "vehicle_fx/exhaust/exhaust.h"

namespace qv {
namespace {

class CarEffectsTest : public GameTest {
 protected:
  CarEffectsTest() { LaunchToHome(); }

  static CarController& Player() { return *VehicleScene::Instance().activePlayerVehicle; }

  static CarController& Swap(int id) {
    // The old car goes first, and a reference taken from Player() before this call must not be
    // used after it.
    Player().Owner().Destroy();
    VehicleScene::Instance().RegisterPlayer(*PlayerVehiclesManager::Instance()->InstantiateVehicleByID(id, {}, {}));
    return Player();
  }

  float Loudness() {
    Audio::StartRecording();
    pilot->Wait(0.5);
    // The first 0.2 s are left out, so that a change made just before the call has time to be
    // heard.
    return Recording(Audio::StopRecording()).Between(0.2, 0.5).Rms();
  }
};

TEST_F(CarEffectsTest, EveryCarIsHeardAndAllButTheElectricOneHaveTailpipes) {
  LoadScene(Workshop::Props);
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) {
    SCOPED_TRACE(vehicle.vehiclePath);
    CarController& car = Swap(vehicle.id);
    // The round before left the throttle pressed, and the idling engine has to be measured first.
    pilot->SetKey(Key::Up, false);
    pilot->Wait(0.5);
    const float idling = Loudness();
    pilot->SetKey(Key::Up, true);
    pilot->Wait(1);
    EXPECT_GT(idling, 0.01f);
    EXPECT_GT(Loudness(), 1.3f * idling);
    EXPECT_EQ(car.audioType, CarController::AudioType::Off);
    // The two sides must match both ways: an electric car without exhausts, and any other with at
    // least one.
    EXPECT_EQ(car.Owner().GetAllInChildren<KVS_Exhaust>().empty(), car.stock.electric);
  }
}

TEST_F(CarEffectsTest, PopUpHeadlightsRiseAndGlareWithTheLights) {
  constexpr int kClassic = 6;
  LoadScene(Workshop::Props);
  CarController& car = Swap(kClassic);
  const Object& lamp = *car.Owner().FindDescendant("Left Pop-up");
  const LensFlare& glare = *car.Owner().FindDescendant("Glare")->Get<LensFlare>();
  for (const bool on : {true, false}) {
    car.lowBeamHeadLightsOn = on;
    pilot->Wait(0.25);
    // Halfway through, the lamp has to be between 11 and 31 degrees whether it is rising or
    // sinking, which shows that it moves gradually instead of jumping.
    EXPECT_NEAR(AngleBetween(lamp.LocalRotation(), Quat()), 21, 10);
    pilot->Wait(0.5);
    EXPECT_NEAR(AngleBetween(lamp.LocalRotation(), Quat()), on ? 42 : 0, 0.5f);
    // The flag turns into a brightness of 1 or 0.
    EXPECT_NEAR(glare.brightness, on, 0.1f);
  }
}

TEST_F(CarEffectsTest, OnlyTheEngineVolumeAndThePauseQuietenTheEngine) {
  LoadScene(5);
  Await("the start", [] { return QZ_GamePlayHandler::Instance()->gameStarted; });
  // In 45 s of driving straight ahead the car would run into the traffic and never hold a steady
  // speed.
  QZ_GamePlayHandler::Instance()->DisableTrafficVehicles();
  pilot->SetKey(Key::Up, true);
  pilot->Wait(45);  // to a steady top speed
  const auto loudnessWith = [&](SoundSettings volumes) {
    SettingsManager::Instance()->settings.soundSettings = volumes;
    SettingsManager::Instance()->settings.Save();
    SettingsManager::Instance()->ApplySoundsSettings();
    return Loudness();
  };
  const float usual = loudnessWith({.environmentSoundVolume = 0, .engineSoundVolume = 0.6f, .uiSoundVolume = 0});
  EXPECT_GT(usual, 0.04f);
  // The other volumes are left out here and so take their defaults, yet nothing may be heard: they
  // have no hold on the engine.
  EXPECT_LT(loudnessWith({.engineSoundVolume = 0}), 0.001f);
  // Volume acts in proportion: 0.3 against the usual 0.6 should halve the loudness.
  EXPECT_NEAR(loudnessWith({.engineSoundVolume = 0.3f}) / usual, 0.5f, 0.1f);

  pilot->Press(Key::Escape);
  pilot->Wait(1);
  EXPECT_LT(Loudness(), 0.001f);
  pilot->Press(Key::Escape);
  pilot->Wait(1);
  EXPECT_GT(Loudness(), 0.01f);
}

}  // namespace
}  // namespace qv
