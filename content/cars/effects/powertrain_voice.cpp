/*
 * Builds the sound components of a powertrain below one child of the car, once as heard from
 * outside and once from the cabin. Each recording was made at known revs, which are turned into a
 * share of the limit; from that share come its pitch curve and its part in the crossfade with its
 * neighbours. Engine and motor share the set-up of a seat and these curves, but fill different
 * components. An engine also returns its crackle players, grouped by length and seat, for the
 * backfire to use, while a motor's two seats go to a component that holds both.
 */
#include "content/cars/effects/powertrain_voice.h"

#include "content/sounds/sounds.h"
#include "packages/vehicle/car_controller.h"
#include "vehicle_fx/sound/bridges.h"
#include "vehicle_fx/sound/gearbox_whine.h"
#include "vehicle_fx/sound/motorvoice.h"
#include "vehicle_fx/sound/voltwhirr.h"

namespace qv {
namespace {

using Dunmarrow::Motorvoice;
using Dunmarrow::Voltwhirr;

// Pitch curves go on beyond the limit, so that the sound keeps climbing when the revs overshoot.
// For a clip made at 0.5 the last key is 1.25 / 0.5 = 2.5 times its own speed.
constexpr float kHighestRevs = 1.25f;  // as a share of the limit

// Plays a clip that was made at this share of the limit in step with the revs.
Curve PitchFrom(float madeAt) { return {{0, 0}, {kHighestRevs, kHighestRevs / madeAt}}; }

// The volume of one of several layers, made at those revs. It hands over to its neighbours half way to them, in such a
// way that together they keep their power.
Curve ShareAmong(std::span<const float> madeAt, size_t layer, const Curve& loudness) {
  // `madeAt` must rise from layer to layer. The handover runs from 10% to 80% of the gap: between
  // layers made at 0.2 and 0.6 it goes from 0.24 to 0.52. At 0.38 it is half done, and both gains
  // are sin(pi / 4) = 0.71, whose squares add up to 1. One handover ends before the next begins,
  // so no more than two layers sound together.
  constexpr int kKeys = 50;
  const auto handedOver = [&](size_t from, float revs) {
    return InverseLerp(Lerp(madeAt[from], madeAt[from + 1], 0.1f), Lerp(madeAt[from], madeAt[from + 1], 0.8f), revs);
  };
  std::vector<Vec2> keys;
  for (int key = 0; key <= kKeys; ++key) {
    const float revs = float(key) / kKeys;
    // The first layer has no neighbour below and the last none above, so they hold on at the ends
    // of the range. The tests also keep handedOver from reading past either end of `madeAt`.
    const float entered = layer > 0 ? handedOver(layer - 1, revs) : 1;
    const float left = layer + 1 < madeAt.size() ? handedOver(layer, revs) : 0;
    keys.emplace_back(revs, loudness(revs) * std::sin(entered * (1 - left) * kPi / 2));
  }
  // The sine is already sampled at 51 keys, so straight lines between them are close enough.
  return {std::move(keys), Curve::Shape::Linear};
}

// Serves both Motorvoice and Voltwhirr, which must therefore keep the same names for the fields
// set here.
template <class Sound>
Sound& AddSeat(Object& sounds, Seat seat) {
  const bool inside = seat == Seat::Inside;
  auto& sound = sounds.AddChild(inside ? "Interior" : "Exterior").Add<Sound>();
  sound.isInterior = inside;
  sound.audioMixer = MixerNamed("PlayerEngine");
  sound.minDistance = 5;
  sound.maxDistance = 150;
  sound.windNoiseEnabled = true;
  sound.windNoiseClip = SoundNamed(inside ? "WindInside" : "WindOutside");
  sound.volumeCurveWind = {{0.12f, 0}, {0.5f, 0.18f}, {1, 0.5f}};
  sound.pitchCurveWind = {{0, 0.7f}, {1, 1.35f}};
  sound.windMinDistance = 8;
  sound.windMaxDistance = 25;
  return sound;
}

void AddLayers(Motorvoice& sound, const EngineClips& clips, const EngineVoice& voice, float limitRpm) {
  // The order matters twice: it must be that of the layers from Motorvoice::Idle on, which the
  // loop below counts through, and the revs must rise for ShareAmong.
  const std::array takes{&clips.idle, &clips.low, &clips.medium, &clips.high};
  std::array<float, takes.size()> madeAt;
  // A clip made at 3500 rpm in a car that is limited to 7000 becomes 0.5, so the same recordings
  // fit engines with different limits.
  std::ranges::transform(takes, madeAt.begin(), [&](const LoadClips* take) { return take->rpm / limitRpm; });
  const Curve loudness{{0, 0}, {0.08f, 0.62f}, {0.5f, 0.8f}, {1, 1}};
  for (size_t i = 0; i < takes.size(); ++i) {
    sound.layers[Motorvoice::Idle + i] = {takes[i]->on, takes[i]->off, ShareAmong(madeAt, i, loudness),
                                          PitchFrom(madeAt[i])};
  }
  sound.offLoadVolumeByRPM = {{0, 0.5f}, {0.6f, 0.62f}};

  sound.enableAggressivness = true;
  sound.aggressivnessMaster = voice.rasp;
  // The rasp stays out of the crossfade: it lies over the other layers and grows from 0.4 of the
  // limit.
  sound.layers[Motorvoice::Aggressivness] = {
      clips.rasp.on, clips.rasp.off, {{0.4f, 0}, {0.95f, 1}}, PitchFrom(clips.rasp.rpm / limitRpm)};

  // Comes in just below the limit: at 7000 rpm it would rise between 6755 and 6860.
  sound.maxRPMClip = clips.limiter;
  sound.maxRPMVolCurve = {{0.965f, 0}, {0.98f, 1}};
}

void AddMechanicalSounds(Motorvoice& sound, const EngineClips& clips, const EngineVoice& voice) {
  sound.enableIntakeSFX = sound.enableIntakeStart = true;
  sound.intakeOnClip = clips.intake.on;
  sound.intakeOffClip = clips.intake.off;
  sound.intakeStart = clips.intakeBursts;
  sound.intakeMaster = voice.intake;
  // Tied to the same setting, so that an "intake" of 0 silences the bursts along with the steady
  // sound.
  sound.intakeStartMaster = 0.4f * voice.intake;
  sound.intakeOnMin = sound.intakeOffMin = sound.intakeStartMin = 4;
  sound.intakeOnMax = sound.intakeOffMax = sound.intakeStartMax = 40;

  sound.enableValves = voice.valves;
  sound.valveClips = clips.valves;
  sound.allValvesVolume = 0.08f;
  sound.valvesRPMVolume = {{0, 1}, {0.5f, 0}};
  sound.valvesMinDistance = 3;
  sound.valvesMaxDistance = 15;

  sound.reversingClip = SoundNamed("ReverseWhine");
  sound.reversingVolCurve = {{0, 0}, {0.5f, 0.45f}};
  sound.reversingPitchCurve = {{0, 0.35f}, {1, 1.9f}};

  // A child of the seat's own object, so each seat has its own whine.
  auto& whine = sound.Owner().AddChild("Gearbox Whine").Add<Dunmarrow::CityCarGearboxWhine>();
  whine.onLoopClip = SoundNamed("GearWhine");
  whine.masterVolume = voice.whine;
  whine.onLoadVolCurve = {{0.02f, 0}, {0.3f, 0.8f}, {1, 1}};
  whine.offLoadVolCurve = {{0.02f, 0}, {0.3f, 0.5f}};
  whine.pitchCurve = {{0, 0.2f}, {1, 2.2f}};
  whine.minDistance = 4;
  whine.maxDistance = 30;
}

Motorvoice& AddEngine(Object& sounds, Seat seat, const EngineVoice& voice, const CarSpec& spec) {
  const EngineClips& clips = EngineClips::Of(voice.kind, seat);
  auto& sound = AddSeat<Motorvoice>(sounds, seat);
  sound.opponentAudioMixer = MixerNamed("OpponentEngine");
  sound.windMixer = MixerNamed("Wind");
  sound.optimiseAudioSources = Optimisation::PauseFastly;
  AddLayers(sound, clips, voice, spec.maxEngineRPM);
  AddMechanicalSounds(sound, clips, voice);
  return sound;
}

// The child sits low and well behind the engine's sounds. As those are 0.7 up, it ends 0.4 above
// the car's origin, near the tailpipes.
MufflerCrackle& AddCrackle(Motorvoice& engine, std::string name, std::vector<std::shared_ptr<AudioClip>> clips) {
  auto& crackle = engine.Owner().AddChild(std::move(name), {0, -0.3f, -2}).Add<MufflerCrackle>();
  crackle.crackleClip = std::move(clips);
  crackle.crackleVolCurve = {{0.25f, 0.6f}, {0.8f, 1}};
  crackle.audioMixer = MixerNamed("Vehicle");
  return crackle;
}

Voltwhirr& AddMotor(Object& sounds, Seat seat) {
  const MotorClips& clips = MotorClips::Of(seat);
  auto& sound = AddSeat<Voltwhirr>(sounds, seat);
  // The three must come in order of rising revs, as for an engine. They are measured against the
  // top revs of the recordings, not against the limit of the car.
  std::array<float, 3> madeAt;
  std::ranges::transform(clips.layers, madeAt.begin(),
                         [](const LoadClips& take) { return take.rpm / MotorClips::kTopRpm; });
  sound.layerSetup = Voltwhirr::LayerSetup::Dynamic;
  for (size_t i = 0; i < madeAt.size(); ++i) {
    sound.layers[i] = {clips.layers[i].on, clips.layers[i].off,
                       ShareAmong(madeAt, i, {{0, 0}, {0.06f, 0.7f}, {1, 0.9f}}), PitchFrom(madeAt[i])};
  }
  sound.onLoadVolume = {{0, 1}};
  sound.offLoadVolume = {{0, 0.55f}};

  sound.hasIdleSound = sound.hasStaticSound = true;
  sound.idleClip = clips.idle;
  // The idle note is gone by 0.15, when the layers have taken over.
  sound.volumeCurveIdle = {{0, 0.3f}, {0.15f, 0}};
  sound.pitchCurveIdle = {{0, 1}, {0.15f, 1.8f}};
  sound.engineOnStaticClip = clips.inverter.on;
  sound.engineOffStaticClip = clips.inverter.off;
  sound.volumeCurveStatic = {{0, 0}, {0.02f, 0.08f}, {0.35f, 0}};
  // This goes on each seat's own object, unlike the bridge on their parent, which both seats
  // share.
  sound.Owner().Add<Dunmarrow::KvsToWvk>();
  return sound;
}

// The bridge comes first, so that the sounds play what it has just told them.
Object& AddSoundsObject(CarController& car) {
  Object& sounds = car.Owner().AddChild("Engine Sounds", kUp * 0.7f);
  sounds.Add<Dunmarrow::KVS_OWD2>();
  return sounds;
}

}  // namespace

Crackles AddEngineSounds(CarController& car, const EngineVoice& voice) {
  Object& sounds = AddSoundsObject(car);
  Crackles crackles;
  for (const Seat seat : {Seat::Outside, Seat::Inside}) {
    const EngineClips& clips = EngineClips::Of(voice.kind, seat);
    // Picks the half of a pair that this seat fills, so that one pass serves both the brief and
    // the rolling crackles.
    const auto side = seat == Seat::Outside ? &CracklePair::exterior : &CracklePair::interior;
    Motorvoice& engine = AddEngine(sounds, seat, voice, car.stock);
    crackles.brief.*side = AddCrackle(engine, "Short Crackles", clips.shortCrackles);
    crackles.rolling.*side = AddCrackle(engine, "Long Crackles", clips.longCrackles);
  }
  return crackles;
}

void AddMotorSounds(CarController& car) {
  Object& sounds = AddSoundsObject(car);
  auto& seats = sounds.Add<Dunmarrow::CameraControll>();
  seats.exteriorSounds = AddMotor(sounds, Seat::Outside).Owner();
  seats.interiorSounds = AddMotor(sounds, Seat::Inside).Owner();
}

}  // namespace qv
