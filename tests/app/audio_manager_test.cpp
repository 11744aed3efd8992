/*
 * Plays sounds through the real mixer and measures the recorded output, with the game's other
 * sounds enabled and then disabled.
 */
#include "app/audio_manager.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording.h"

namespace qv {
namespace {

using AudioManagerTest = EngineTest;

TEST_F(AudioManagerTest, OnlyMenuSoundsAreHeardWhileTheGameIsPaused) {
  RegisterSounds();
  Build([](Object& root) {
    auto& manager = root.Add<AudioManager>();
    manager.audioMixerGroup = MixerNamed("Ui");
    // The near miss gets a mixer group of its own, apart from the Ui group that the click falls
    // back on.
    manager.customAudioMixerGroups = {{MixerNamed("Environment"), SoundType::NearMiss}};
    const auto clip = SoundNamed("Crash1");
    manager.sounds = {{SoundType::PointerClick, clip}, {SoundType::NearMiss, clip}};
  });
  Frames();
  const auto isHeard = [&](SoundType type) {
    Audio::StartRecording();
    AudioManager::Play(type);
    Run(0.3);
    const std::vector<int16_t> stereo = Audio::StopRecording();
    // Lets the sound die away, so that its tail does not reach the next recording.
    Run(5);
    return Recording(stereo).Peak() > 0.01f;
  };
  EXPECT_TRUE(isHeard(SoundType::NearMiss));
  // This type has no clip in the list above, so silence here shows that the recording picks up
  // nothing else.
  EXPECT_FALSE(isHeard(SoundType::ChatMessage));
  AudioManager::SetNonMenuAudioEnabled(false);
  EXPECT_FALSE(isHeard(SoundType::NearMiss));
  EXPECT_TRUE(isHeard(SoundType::PointerClick));
}

}  // namespace
}  // namespace qv
