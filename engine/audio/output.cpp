#include "engine/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/effects.h"
#include "engine/core/math.h"

namespace qv {
namespace {

constexpr int kFadingVoices = 24;
constexpr float kFadeInSeconds = 0.04f;
// Longer, so that a sound that takes over from another in the same frame finds it still there while it sets in.
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kLateStartSeconds = 0.1f;         // a clip that was not ready in time still starts from its beginning
constexpr float kRecordingLevel = 0.95f * 32767;  // the limiter lets peaks touch full scale
constexpr ALint kCubicResampler = 2;

struct CloseDevice {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
  void operator()(ALCcontext* context) const {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

using Device = std::unique_ptr<ALCdevice, CloseDevice>;
using Context = std::unique_ptr<ALCcontext, DestroyContext>;

Context CreateContext(ALCdevice* device, bool toMemory) {
  std::vector<ALCint> wanted = {ALC_FREQUENCY, kSampleRate};
  const auto want = [&](ALCint attribute, ALCint value) { wanted.insert(wanted.end(), {attribute, value}); };
  want(ALC_MAX_AUXILIARY_SENDS, AudioEffects::kSends);
  want(ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE);
  want(ALC_HRTF_SOFT, ALC_FALSE);
  if (toMemory) {
    want(ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT);
    want(ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT);
  }
  wanted.push_back(0);
  return Context(alcCreateContext(device, wanted.data()));
}

// Distance, Doppler and spread are already in each sound: OpenAL resamples, pans, filters and limits.
class OpenAlOutput final : public AudioOutput {
 public:
  OpenAlOutput(Device device, Context context, bool toMemory)
      : device(std::move(device)), context(std::move(context)), toMemory(toMemory) {
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) {
      alGenSources(1, &voice.name);
      alSourcef(voice.name, AL_MAX_GAIN, kMaxGain);
      alSourcei(voice.name, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    }
  }

  void Play(std::span<const Sound> sounds, ReverbPreset reverb, float seconds) override {
    alDeferUpdatesSOFT();
    effects.Tune(sounds, reverb);
    for (const Sound& sound : sounds) Give(sound, seconds / kFadeInSeconds);
    for (Voice& voice : voices) {
      if (voice.id != 0 && !std::exchange(voice.wanted, false)) FadeOut(voice, seconds / kFadeOutSeconds);
    }
    alProcessUpdatesSOFT();
    if (!starting.empty()) alSourcePlayv(ALsizei(starting.size()), starting.data());
    starting.clear();
    if (toMemory) Record(seconds);
    begun = true;
  }

  void Suspend(bool suspended) override {
    if (!toMemory) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get());
  }

  std::vector<int16_t> TakeRecording() override { return std::move(recording); }

 private:
  struct Voice {
    ALuint name = 0;
    uint64_t id = 0;  // of its sound; 0 while it is free
    std::shared_ptr<AudioClip> clip;
    float gain = 0;
    float fade = 0;
    bool wanted = false;
  };

  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    ALuint name = 0;
  };

  void Give(const Sound& sound, float fadeStep) {
    auto voice = std::ranges::find(voices, sound.id, &Voice::id);
    if (voice != voices.end()) {
      voice->fade = Clamp01(std::max(voice->fade, 0.f) + fadeStep);
    } else {
      voice = std::ranges::find(voices, 0u, &Voice::id);
      // A recording can wait for a clip to be made; a player must not.
      if (voice == voices.end() || !(toMemory || sound.clip->Prepare())) return;
      Start(*voice, sound);
    }
    voice->wanted = true;
    voice->gain = sound.gain;
    alSourcef(voice->name, AL_GAIN, voice->gain * voice->fade);
    alSourcef(voice->name, AL_PITCH, sound.pitch);
    alSourcei(voice->name, AL_LOOPING, sound.loop);
    const float bearing = sound.pan * Radians(55);
    alSource3f(voice->name, AL_POSITION, std::sin(bearing), 0, -std::cos(bearing));
    effects.Route(voice->name, sound);
  }

  // Only a clip heard from its beginning may set in at once without a click; and anything at all in the first frame,
  // so that a recording begins with what was already sounding.
  void Start(Voice& voice, const Sound& sound) {
    const bool fromBeginning = !sound.loop && sound.position < kLateStartSeconds;
    voice = {voice.name, sound.id, sound.clip, 0, fromBeginning || !begun ? 1.f : 0.f};
    alSourcei(voice.name, AL_BUFFER, ALint(BufferOf(sound.clip)));
    alSourcef(voice.name, AL_SEC_OFFSET, fromBeginning ? 0 : sound.position);
    starting.push_back(voice.name);
  }

  // The fade runs on below 0, to give the mixer time to reach silence.
  static void FadeOut(Voice& voice, float fadeStep) {
    if (voice.fade > -0.5f) {
      voice.fade -= fadeStep;
      alSourcef(voice.name, AL_GAIN, voice.gain * Clamp01(voice.fade));
      return;
    }
    alSourceRewind(voice.name);
    alSourcei(voice.name, AL_BUFFER, 0);
    voice = {voice.name};
  }

  ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto found = std::ranges::find(buffers, clip, [](const Buffer& buffer) { return buffer.clip.lock(); });
    if (found != buffers.end()) return found->name;
    std::erase_if(buffers, [](const Buffer& buffer) {
      if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
      return buffer.clip.expired();
    });
    Buffer& buffer = buffers.emplace_back(clip);
    const auto samples = clip->Samples();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size_bytes()), kSampleRate);
    return buffer.name;
  }

  void Record(float seconds) {
    recordedSeconds += seconds;
    mixed.resize(2 * size_t(std::llround(recordedSeconds * kSampleRate)) - recording.size());
    if (mixed.empty()) return;
    alcRenderSamplesSOFT(device.get(), mixed.data(), ALCsizei(mixed.size() / 2));
    for (const float sample : mixed) recording.push_back(int16_t(Within(sample * kRecordingLevel, -32767, 32767)));
  }

  Device device;
  Context context;
  bool toMemory;
  AudioEffects effects;
  std::array<Voice, Audio::kMaxVoices + kFadingVoices> voices;
  std::vector<Buffer> buffers;
  std::vector<ALuint> starting;
  std::vector<float> mixed;
  std::vector<int16_t> recording;
  double recordedSeconds = 0;
  bool begun = false;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Target target) {
  const bool toMemory = target == Target::Memory;
  Device device(toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
  Context context = device ? CreateContext(device.get(), toMemory) : nullptr;
  if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
  return std::make_unique<OpenAlOutput>(std::move(device), std::move(context), toMemory);
}

}  // namespace qv
