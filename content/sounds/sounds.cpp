/*
 * Ties names to the mixers and synthesized clips in Resources. RegisterSounds sets up the mixer
 * groups and then calls each topic, whose recipes come back through RegisterShot and RegisterLoop.
 * MixerNamed and SoundNamed add the same prefixes again when looking things up.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/library.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

// The settings never turn a mixer above -14 dB, and by default to between -16 and -21.
constexpr float kMakeUpDecibels = 14;
// Added to the make-up, which gives PlayerEngine 17 dB.
constexpr float kPlayerLeadDecibels = 3;  // the player's engine stands out from the rest
constexpr float kInitialDecibels = -18;

std::string MixerPath(std::string_view name) { return fmt::format("Mixers/{}", name); }

std::string SoundPath(std::string_view name) { return fmt::format("Sounds/{}", name); }

void ExposeEngineEqualizer(Mixer& mixer) {
  mixer.Expose("LowFrequency", Mixer::Band::Low);
  mixer.Expose("MedFrequency", Mixer::Band::LowMiddle);
  mixer.Expose("OffLoadSimulation", Mixer::Band::HighMiddle);
  mixer.Expose("HighFrequency", Mixer::Band::High);
}

// The function keeps its own copy of the name, so a temporary may be passed. `equip` may be null,
// as it is for all mixers but the player's engine.
void RegisterMixer(const std::string& name, float makeUpDecibels = kMakeUpDecibels, void (*equip)(Mixer&) = nullptr) {
  Resources::Add<MixerGroup>(MixerPath(name), [=] {
    const auto mixer = std::make_shared<Mixer>(name, makeUpDecibels);
    mixer->Set("volume", kInitialDecibels);
    if (equip) equip(*mixer);
    return MixerGroup{name, mixer};
  });
}

}  // namespace

// The recipe is copied into the function; the name is needed only for the path.
void RegisterShot(std::string_view name, float seconds, float peak, const Track::Compose& compose, uint64_t seed) {
  Resources::Add<AudioClip>(SoundPath(name), [=] { return Track::Shot(seconds, peak, compose, seed); });
}

void RegisterLoop(std::string_view name, float seconds, float level, const Track::Compose& compose) {
  Resources::Add<AudioClip>(SoundPath(name), [=] { return Track::Loop(seconds, level, compose); });
}

void RegisterSounds() {
  RegisterMixer("PlayerEngine", kMakeUpDecibels + kPlayerLeadDecibels, ExposeEngineEqualizer);
  for (const char* name : {"Vehicle", "OpponentEngine", "Wind", "Environment", "Ui"}) RegisterMixer(name);
  RegisterUiSounds();
  RegisterRoadSounds();
  RegisterImpactSounds();
  RegisterEngineSounds();
  // A second path to the horn, outside "Sounds/". It relies on the "Horn" that RegisterRoadSounds
  // adds.
  Resources::Add<AudioClip>("CarHorn", [] { return SoundNamed("Horn"); });
}

std::shared_ptr<MixerGroup> MixerNamed(std::string_view name) { return Resources::Load<MixerGroup>(MixerPath(name)); }

std::shared_ptr<AudioClip> SoundNamed(std::string_view name) { return Resources::Load<AudioClip>(SoundPath(name)); }

}  // namespace qv
