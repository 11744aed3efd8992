#include "engine/audio/audio.h"
#include "engine/store/prefs.h"
#include "tests/support/game/game_test.h"
#include "tests/support/recording.h"

namespace qv {
namespace {

using LevelUp = GameTest;

// Its brass climbs from the interface's own D, below the notes of a results screen's chime; and it rings on after
// that chime would have ended.
TEST_F(LevelUp, AReachedLevelIsCelebratedWithItsOwnFanfare) {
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

}  // namespace
}  // namespace qv
