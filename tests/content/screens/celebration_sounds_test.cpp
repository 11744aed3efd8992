#include "app/scene_loader.h"
#include "engine/audio/audio.h"
#include "engine/store/prefs.h"
#include "packages/vehicle/vehicle_scene.h"
#include "progression/loot/loot_item.h"
#include "progression/loot/loot_manager.h"
#include "tests/support/game/game_test.h"
#include "tests/support/recording.h"

namespace qv {
namespace {

using CelebrationSounds = GameTest;

// Its brass climbs from the interface's own D, below the notes of a results screen's chime; and it rings on after
// that chime would have ended.
TEST_F(CelebrationSounds, AReachedLevelIsCelebratedWithItsOwnFanfare) {
  constexpr float kLowD = 293.66f;
  LaunchToHome();
  Prefs::SetInt("PLAYER_XP", 5000);
  LoadScene(1);
  AwaitScreen("levelUpUIScreen");
  Audio::StartRecording();
  pilot->Wait(2);
  const Recording heard(Audio::StopRecording());
  const Recording opening = heard.Between(0, 0.5);
  EXPECT_GT(opening.AmplitudeAt(kLowD), 0.5f * opening.AmplitudeAt(opening.StrongestBetween(500, 2000)));
  EXPECT_GT(heard.Between(1.2, 1.6).Rms(), 0.05f * opening.Rms());
}

// With the cars and the world silenced, only the coin's own chime can be heard; and it is not heard again when its
// offer comes back after a pause.
TEST_F(CelebrationSounds, ACoinChimesWhenItIsDrivenThroughAndOnlyThen) {
  constexpr float kCoinsTopNote = 2349.3f;
  LaunchToHome();
  Prefs::SetFloat("engineSoundVolume", 0);
  Prefs::SetFloat("environmentSoundVolume", 0);
  LoadScene(SceneLoader::OpenWorldGameScenesBuildIndexes[0]);
  Await("the car", [] { return bool(VehicleScene::Instance().activePlayerVehicle); });
  const Object& coin = Scenes::Find<LootManager>()->Owner().GetAllInChildren<LootItem>(Search::Active)[0]->Owner();
  VehicleScene::Instance().Transport(coin.Position() - 7.f * kForward, {});
  pilot->Wait(0.5);
  Audio::StartRecording();
  pilot->SetKey(Key::Up, true);
  Await("the offer", [&] { return Shows("OnClaimClicked"); });
  pilot->SetKey(Key::Up, false);
  pilot->Wait(0.5);
  EXPECT_GT(Recording(Audio::StopRecording()).AmplitudeAt(kCoinsTopNote), 0.002f);

  pilot->Press(Key::Escape);
  pilot->Wait(1);
  Audio::StartRecording();
  pilot->Press(Key::Escape);
  pilot->Wait(1);
  ASSERT_TRUE(Shows("OnClaimClicked"));
  EXPECT_LT(Recording(Audio::StopRecording()).AmplitudeAt(kCoinsTopNote), 0.001f);
}

}  // namespace
}  // namespace qv
