/*
 * Plays tones through the mixer, records what comes out while frames are stepped, and measures the
 * recording. Tone makes a clip, Looping starts it on a new source, Record steps the frames between
 * the start and stop of a recording, and Recording gives levels, frequencies and jumps between
 * samples. Several levels are compared as ratios of two recordings, so they do not hang on the
 * mixer's absolute gain. The listener stands in the scene before a test's body runs.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording.h"

namespace qv {
namespace {

// A whole number of hertz over a whole second ends on a complete cycle, so a looped tone joins its
// own start without a click.
std::shared_ptr<AudioClip> Tone(float hertz, float amplitude = 0.25f, float seconds = 1) {
  return std::make_shared<AudioClip>(seconds, [=](std::span<float> out) {
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = amplitude * float(std::sin(2.0 * kPi * hertz * double(i) / kSampleRate));
  });
}

std::shared_ptr<MixerGroup> NewGroup() {
  return std::make_shared<MixerGroup>("Group", std::make_shared<Mixer>("Mixer"));
}

class AudioTest : public EngineTest {
 protected:
  // A place makes the source wholly spatial, since the bool becomes a blend of 1; without one the
  // blend is 0. Within minDistance the level does not fall.
  AudioSource& Looping(std::shared_ptr<AudioClip> clip, const std::optional<Vec3>& place = {}) {
    auto& source = Scenes::Active().Add("Source", place.value_or(Vec3())).Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.spatialBlend = place.has_value();
    source.minDistance = 10;
    source.Play();
    return source;
  }

  // The callback runs before its frame is stepped, so what it changes already counts in that
  // frame.
  std::vector<int16_t> Record(double seconds, const std::function<void(int frame)>& eachFrame = {}) {
    Audio::StartRecording();
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
      if (eachFrame) eachFrame(frame);
      Frames();
    }
    return Audio::StopRecording();
  }

  // Leaves out the first 0.2 s, in which voices and changed levels are still easing to their new
  // values.
  Recording Settled() { return Recording(Record(0.4)).Between(0.2, 0.4); }

  Object& ears = Build([](Object& object) { object.Add<AudioListener>(); });
};

TEST_F(AudioTest, ASourceKeepsTimeWithoutMakingItsClip) {
  // No recording runs in this test, so the clip's samples must not be asked for, though the
  // source's time goes on.
  auto& source = Looping(std::make_shared<AudioClip>(1.f, [](auto) { ADD_FAILURE() << "Nobody is listening"; }));
  source.loop = false;
  // At double pitch the one-second clip lasts 0.5 s. The 0.4 s before the pause and 0.15 s after
  // it make 0.55 s, so it has ended; neither the paused second nor the stopped game clock alters
  // that.
  source.pitch = 2;
  Clock::SetScale(0);
  Run(0.4);
  source.Pause();
  Run(1);
  source.Resume();
  EXPECT_EQ(Audio::VoiceCount(), 1);
  Run(0.15);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LevelFollowsDistanceMixerAndListener) {
  auto& source = Looping(Tone(440), Vec3(0, 0, 5));
  const float full = Settled().Rms();
  EXPECT_GT(full, 0.08f);
  source.Owner().SetPosition({0, 0, 20});
  source.output = NewGroup();
  source.output->mixer->Set("volume", -20);
  Audio::SetListenerVolume(0.5f);
  // Distance gives 10 / 20 = 0.5, the mixer's -20 dB gives 0.1 and the listener 0.5: together
  // 0.025.
  EXPECT_NEAR(Settled().Rms() / full, 0.5f * 0.1f * 0.5f, 0.001f);
  source.maxDistance = 19;
  EXPECT_GT(Settled().Peak(), 0) << "what is taken out of earshot dies down";
  Run(1);
  EXPECT_EQ(Settled().Peak(), 0);
}

TEST_F(AudioTest, ASoundComesFromItsSideUntilItIsSpread) {
  auto& source = Looping(Tone(440), Vec3(5, 0, 0));
  const auto balance = [&] {
    const auto stereo = Record(0.3);
    return Recording(stereo, Recording::Channel::Right).Rms() / Recording(stereo, Recording::Channel::Left).Rms();
  };
  EXPECT_GT(balance(), 3);
  source.spread = 180;
  EXPECT_NEAR(balance(), 1, 0.01f);
}

TEST_F(AudioTest, PausingTheListenerFadesOutAllButMenuSounds) {
  Looping(Tone(100));
  Looping(Tone(250)).ignoresListenerPause = true;
  // At 60 frames a second the pause lasts from about 0.28 s to 0.67 s, so the window from 0.4 s
  // lies inside it and the one from 0.75 s after the tone has come back.
  const Recording heard(Record(0.9, [](int frame) { Audio::SetListenerPaused(frame >= 17 && frame < 40); }));
  EXPECT_LT(heard.Between(0.4, 0.6).AmplitudeAt(100), 0.001f);
  EXPECT_GT(heard.Between(0.4, 0.6).AmplitudeAt(250), 0.1f);
  EXPECT_GT(heard.Between(0.75, 0.9).AmplitudeAt(100), 0.1f);
  EXPECT_LT(heard.LargestStep(), 0.012f);
}

TEST_F(AudioTest, APassingSourceFallsInPitchAndJumpsGiveNoBlip) {
  Object& car = Looping(Tone(1000), Vec3(2, 0, 40)).Owner();
  const auto shift = [](Object& object, float metres) { object.SetPosition(object.Position() + metres * kForward); };
  // The car nears at 40 m/s, passes at 1 s and draws away. The listener's jump at frame 20 and the
  // move of both by 1900 at frame 95 fall inside the measured stretches, and neither may be taken
  // for speed.
  const Recording heard(Record(2, [&](int frame) {
    shift(car, -40 * kFrame);
    if (frame == 20) shift(ears, -2);
    if (frame == 95) {
      shift(ears, -1900);
      shift(car, -1900);
    }
  }));
  for (double at = 0.25; at < 0.55; at += 0.05) {
    // With sound at 343 m/s the tone is heard at 1000 * 343 / (343 - 40), about 1132 Hz, while
    // nearing, and at 1000 * 343 / (343 + 40), about 896 Hz, while leaving.
    EXPECT_NEAR(heard.Between(at, at + 0.05).StrongestBetween(700, 1400), 1000 * 343 / 303., 12) << at;
    EXPECT_NEAR(heard.Between(at + 1.25, at + 1.3).StrongestBetween(700, 1400), 1000 * 343 / 383., 12) << at;
  }
}

TEST_F(AudioTest, TheQuietestLoseTheirVoicesAndTheRestNeverClip) {
  // Started first but at half level, this is the one source too many. Losing it shows that level
  // decides, not age.
  Looping(Tone(5000, 1)).volume = 0.5f;
  for (int i = 0; i < Audio::kMaxVoices; ++i) Looping(Tone(100 + 10 * float(i % 4), 1));
  const Recording heard(Record(0.5));
  EXPECT_EQ(Audio::VoiceCount(), Audio::kMaxVoices);
  EXPECT_LT(heard.AmplitudeAt(5000), 0.001f);
  EXPECT_LT(heard.Peak(), 0.97f);
  EXPECT_LT(heard.Brightness(), 150) << "Flattened peaks would add overtones";
}

// So the cabin's engine sound takes over from the one outside, which stops as it begins to set in.
TEST_F(AudioTest, ASoundThatTakesOverInOneFrameLeavesNoHole) {
  AudioSource& leaving = Looping(Tone(300));
  AudioSource* arriving = nullptr;
  const Recording heard(Record(0.6, [&](int frame) {
    if (frame == 20) {
      leaving.Stop();
      arriving = &Looping(Tone(470));
    }
    // The newcomer is silent in frame 20 and at full volume four frames later, so the leaving
    // sound has to fade slowly enough to bridge the gap.
    if (arriving) arriving->volume = std::min(1.f, 0.3f * float(frame - 20));
  }));
  const float steady = heard.Between(0.1, 0.3).Rms();
  float quietest = steady;
  // Windows of 10 ms, each overlapping the next by half, so that a short dip cannot hide in a
  // longer average.
  for (double at = 0.3; at < 0.5; at += 0.005) quietest = std::min(quietest, heard.Between(at, at + 0.01).Rms());
  EXPECT_GT(quietest, 0.7f * steady);
  EXPECT_LT(heard.LargestStep(), 0.012f);
}

TEST_F(AudioTest, SourcesStartedInOneFrameStartOnOneSample) {
  const Recording heard(Record(0.3, [&](int frame) {
    if (frame != 3) return;
    Looping(Tone(3000));
    // The same tone upside down cancels the first, but only if both begin on the same sample.
    Looping(Tone(3000, -0.25f));
  }));
  EXPECT_LT(heard.Peak(), 0.001f);
}

TEST_F(AudioTest, FiltersAndEqualizersShapeTheSound) {
  const auto group = NewGroup();
  const auto filter = std::make_shared<AudioFilter>();
  for (const float hertz : {60.f, 1000.f, 12000.f}) {
    auto& source = Looping(Tone(hertz, 0.1f));
    source.output = group;
    source.filter = filter;
  }
  // Taken before anything is changed, so each later gain is a ratio to the same tone through the
  // same path.
  const Recording plain = Settled();
  const auto expectGains = [&](float bass, float middle, float treble) {
    const Recording heard = Settled();
    EXPECT_NEAR(heard.AmplitudeAt(60) / plain.AmplitudeAt(60), bass, 0.12f);
    EXPECT_NEAR(heard.AmplitudeAt(1000) / plain.AmplitudeAt(1000), middle, 0.12f);
    EXPECT_NEAR(heard.AmplitudeAt(12000) / plain.AmplitudeAt(12000), treble, 0.12f);
  };
  // A name the mixer has not exposed is refused, and exposing it alone leaves the sound as it was.
  EXPECT_FALSE(group->mixer->Set("Treble", 1.5f));
  group->mixer->Expose("Treble", Mixer::Band::High);
  expectGains(1, 1, 1);
  EXPECT_TRUE(group->mixer->Set("Treble", 1.5f));
  filter->highPassCutoff = 400;
  expectGains(0.2f, 0.93f, 1.4f);
}

TEST_F(AudioTest, EchoAndReverbRingOn) {
  auto& source = Looping(nullptr, Vec3(0, 0, 3));
  // The tone lasts 0.05 s, so whatever sounds from 0.1 s on is echo or reverb.
  const auto tail = [&] {
    source.PlayOneShot(Tone(700, 0.5f, 0.05f));
    return Recording(Record(0.3)).Between(0.1, 0.3).Rms();
  };
  EXPECT_LT(tail(), 0.0001f);
  source.filter = std::make_shared<AudioFilter>(AudioFilter{.echoDelay = 100, .echoWetMix = 1});
  EXPECT_GT(tail(), 0.005f);
  // The echo has to go first, or it would account for the tail by itself.
  source.filter = nullptr;
  ears.Add<AudioReverbZone>().preset = ReverbPreset::Tunnel;
  EXPECT_GT(tail(), 0.005f);
}

TEST_F(AudioTest, WhatIsNoNumberNeverReachesTheMix) {
  Looping(Tone(440), Vec3());
  const float alone = Settled().AmplitudeAt(440);
  // One source for each field, on a faint tone far from 440 Hz. A single NaN let into the sum
  // would make the measured amplitude NaN, which EXPECT_NEAR does not accept.
  for (const auto field : {&AudioSource::volume, &AudioSource::pitch, &AudioSource::spread, &AudioSource::dopplerLevel,
                           &AudioSource::spatialBlend, &AudioSource::minDistance}) {
    Looping(Tone(3000, 0.02f), Vec3(20)).*field = NAN;
  }
  Looping(Tone(3000), Vec3(NAN));
  Looping(Tone(3000, NAN)).filter = std::make_shared<AudioFilter>(AudioFilter{NAN, NAN, 1, NAN});
  EXPECT_NEAR(Settled().AmplitudeAt(440), alone, 0.005f);
}

// Once its first frame has set it in, over which the mixer eases a voice in.
TEST_F(AudioTest, ARecordingBeginsWithWhatIsAlreadySounding) {
  Looping(Tone(440));
  Frames();
  const Recording heard(Record(0.3));
  EXPECT_GT(heard.Between(kFrame, 2 * kFrame).Rms(), 0.9f * heard.Between(0.2, 0.3).Rms());
}

TEST_F(AudioTest, ARecordingIsAsLongAsItsFramesAndIsWrittenWhole) {
  const TemporaryFolder folder;
  const auto stereo = Record(0.5);
  // Half a second of two channels holds as many samples as one channel has in a second.
  EXPECT_EQ(stereo.size(), kSampleRate);
  ASSERT_TRUE(Audio::WriteWav(folder.Path() / "a.wav", stereo));
  // A WAV header of 44 bytes, then two bytes a sample.
  EXPECT_EQ(ReadFile(folder.Path() / "a.wav")->size(), 44 + 2 * stereo.size());
  EXPECT_FALSE(Audio::WriteWav(folder.Path() / "missing" / "a.wav", stereo));
}

}  // namespace
}  // namespace qv
