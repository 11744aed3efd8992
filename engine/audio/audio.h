#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// The sound of the whole game. Until an output is opened it plays in silence and nothing is mixed.
namespace qv::Audio {

inline constexpr int kMaxVoices = 48;  // beyond these the quietest sounds are left out

// No sound device means silence, not failure.
void OpenDevice();

// Mixes to memory instead, as much each frame as the frame lasts. The result is interleaved stereo at kSampleRate.
void StartRecording();
std::vector<int16_t> StopRecording();
[[nodiscard]] bool WriteWav(const std::filesystem::path& file, std::span<const int16_t> stereo);

float ListenerVolume();
void SetListenerVolume(float volume);
bool ListenerPaused();
void SetListenerPaused(bool paused);

// Sounds that are playing and loud enough to be given a voice.
int VoiceCount();

}  // namespace qv::Audio
