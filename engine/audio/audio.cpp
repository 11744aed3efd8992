/*
 * Passes the game's calls on to the one SoundStage service, which holds the output, the listener's
 * volume and the pause. Opening a device or a recording replaces whatever output was there, so the
 * two do not run side by side.
 */
#include "engine/audio/audio.h"

#include <bit>
#include <fstream>

#include "engine/audio/sound_stage.h"
#include "engine/core/log.h"

namespace qv::Audio {
namespace {

SoundStage& Stage() { return Service<SoundStage>(); }

void Open(AudioOutput::Target target) {
  // The old output goes before the new one opens: its destruction clears the current OpenAL
  // context, and would otherwise clear the new one's.
  Stage().output.reset();
  Stage().output = AudioOutput::Open(target);
  if (!Stage().output) Log::Info("[Audio] No sound device could be opened; the game plays in silence.");
}

}  // namespace

void OpenDevice() { Open(AudioOutput::Target::Device); }

void StartRecording() { Open(AudioOutput::Target::Memory); }

std::vector<int16_t> StopRecording() {
  // Moving the output out leaves the stage silent until another is opened.
  const auto output = std::move(Stage().output);
  return output ? output->TakeRecording() : std::vector<int16_t>();
}

bool WriteWav(const std::filesystem::path& file, std::span<const int16_t> stereo) {
  static_assert(std::endian::native == std::endian::little);
  std::ofstream out(file, std::ios::binary);
  const auto put = [&](auto... values) { (out.write(reinterpret_cast<const char*>(&values), sizeof values), ...); };
  const auto bytes = uint32_t(stereo.size_bytes());
  constexpr uint16_t kPcm = 1, kChannels = 2, kFrameBytes = 4, kSampleBits = 16;
  out << "RIFF";
  // The size counts the 36 header bytes after it: one second, 176400 bytes of samples, gives
  // 176436.
  put(bytes + 36);
  out << "WAVEfmt ";
  put(uint32_t{16}, kPcm, kChannels, uint32_t{kSampleRate}, uint32_t{kSampleRate * kFrameBytes}, kFrameBytes,
      kSampleBits);
  out << "data";
  put(bytes);
  out.write(reinterpret_cast<const char*>(stereo.data()), bytes);
  // Closing flushes, so a failure there still shows in the result.
  out.close();
  return bool(out);
}

float ListenerVolume() { return Stage().listenerVolume; }

void SetListenerVolume(float volume) { Stage().listenerVolume = Within(volume, 0, 1); }

bool ListenerPaused() { return Stage().listenerPaused; }

void SetListenerPaused(bool paused) { Stage().listenerPaused = paused; }

int VoiceCount() { return Stage().VoiceCount(); }

}  // namespace qv::Audio
