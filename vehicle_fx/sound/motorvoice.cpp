/*
 * Plays a car's engine as looping layers, with rev limiter, reverse, intake, wind and valve sounds
 * around them. OnStep turns revs and pedal into clipsValue and engineLoad; OnUpdate packs these
 * into one LayerSteps, from which the layers take volume and pitch. OnLateUpdate then measures
 * where the listener is and adjusts filter, spread and mixer, so the next OnUpdate works with that
 * distance. Sources are destroyed when their option is off, the component is disabled or the mixer
 * group changes, and made again when next needed.
 */
#include "vehicle_fx/sound/motorvoice.h"

#include "engine/core/log.h"

namespace qv::Dunmarrow {
namespace {

constexpr float kFadeInPerFrame = 0.3f;
constexpr float kTopReverseSpeed = 55;  // km/h

// The layers are listed so that each setting plays those up to some point.
Motorvoice::Layer LastLayerOf(Motorvoice::SoundLevels levels) {
  using enum Motorvoice::SoundLevels;
  // One leaves just the idle layer, so PlayLayers destroys the sources from Low to High.
  return levels == One ? Motorvoice::Idle : levels == Three ? Motorvoice::VeryHigh : Motorvoice::High;
}

}  // namespace

// The spread update and DestroySources both go through here, so a source left out of this list
// would be missed by both.
void Motorvoice::ForEachSource(auto&& visit) {
  for (LayerPair& pair : layerSources) {
    visit(pair.on);
    visit(pair.off);
  }
  for (LayerSource* source :
       {&intake.on, &intake.off, &maxRPM, &reversing, &reversingBeep, &intakeStartAudio, &valveShot, &windNoise}) {
    visit(*source);
  }
}

void Motorvoice::StartUp() {
  PowertrainSound::StartUp();
  audioSourcesUnfiltered = audioSources->AddChild("Audio Sources Unfiltered");
  spatialBlend = 1;
  if (!audioListener) audioListener = AudioListener::Current();
  if (!audioListener && optimiseAudioSources != Optimisation::Off)
    Log::Warning("Audio Listener not found at scene start!");
  clipsValue = ShareOf(engineCurrentRPM, maxRPMLimit);
  UpdateStartRange();
  _choosedAudioMixer = RoleGroup();
  if (!audioMixer && carRole == CarRole::Player && dynamicAudioMixer == DynamicAudioMixer::On) {
    Log::Warning("[Motorvoice] {}: the dynamic EQ needs the player's mixer group.", Owner().name);
  }
}

void Motorvoice::OnStep() {
  // Worked out from the revs anew at each step, so the simulator's changes to it do not pile up,
  // whereas engineLoad goes back in with its last value.
  clipsValue = ShareOf(engineCurrentRPM, maxRPMLimit);
  if (gasPedalValueSetting == GasPedalValue::NotSimulated) return;
  const auto simulated = loadSimulator.Step(
      shake, {gasPedalPressing, carCurrentSpeed, engineCurrentRPM, gasPedalSimSpeed}, {clipsValue, engineLoad});
  clipsValue = simulated.clipsValue;
  engineLoad = simulated.load;
}

void Motorvoice::OnUpdate() {
  const LayerSteps steps = Steps();
  const SourceSetup setup = SetupFor(*audioSources, minDistance, maxDistance);
  TickValves();
  PlayLayers(steps, setup);
  PlayRevLimiter(steps, setup);
  PlayReverse(steps.master);
  PlayIntake(steps);
  PlayWind();
  _masterVolume = _masterVolume < masterVolume ? _masterVolume + kFadeInPerFrame : masterVolume;
}

void Motorvoice::OnLateUpdate() {
  // Comes first, since the acoustics and the EQ below read the Distance and listenerAhead that it
  // sets.
  FollowListener();
  ApplyDistanceAcoustics();
  ApplyDynamicEq();
  ApplyReverb();
  if (_choosedAudioMixer != RoleGroup()) {
    _choosedAudioMixer = RoleGroup();
    // The next OnUpdate creates the sources again, now with the new role's group as their output.
    DestroySources();
  }
}

void Motorvoice::OnDisable() {
  PowertrainSound::OnDisable();
  DestroySources();
}

const std::shared_ptr<MixerGroup>& Motorvoice::RoleGroup() const {
  return carRole == CarRole::Player ? audioMixer : carRole == CarRole::Opponent ? opponentAudioMixer : customAudioMixer;
}

SourceSetup Motorvoice::SetupFor(Object& holder, float fullWithin, float silentBeyond) const {
  SourceSetup setup = SetupOn(holder, fullWithin, silentBeyond);
  setup.output = _choosedAudioMixer;
  setup.spread = spread;
  // Sources on another holder, such as the reversing sounds, go without the distance filter.
  if (&holder == audioSources) setup.filter = filter;
  return setup;
}

LayerSteps Motorvoice::Steps() const {
  return {.clipsValue = clipsValue,
          .master = masterVolume * _masterVolume,
          .load = engineLoad,
          .onLoadVolume = onLoadVolumeByRPM(clipsValue),
          .offLoadVolume = offLoadVolumeByRPM(clipsValue),
          .pitchMultiplier = pitchMultiplier,
          .limiter = maxRPM.Get(),
          .limiterDamping = revLimiterTweaker};
}

void Motorvoice::PlayLayers(const LayerSteps& steps, const SourceSetup& setup) {
  LayerSteps idleSteps = steps;
  // With the flag off the idle keeps its own pitch while the other layers are scaled.
  if (!idlePitchMultiplier) idleSteps.pitchMultiplier = 1;
  PlayLayer(Idle, idleSteps, setup);

  for (int layer = Low; layer <= High; ++layer) {
    layer <= LastLayerOf(soundLevels) ? PlayLayer(Layer(layer), steps, setup) : layerSources[layer].Destroy();
  }

  if (!enableAggressivness) return layerSources[Aggressivness].Destroy();
  LayerSteps aggressiveSteps = steps;
  aggressiveSteps.boost = aggressivnessMaster;
  aggressiveSteps.limiterDamping = revLimiterAggressTweaker;
  PlayLayer(Aggressivness, aggressiveSteps, setup);
}

void Motorvoice::PlayLayer(Layer layer, const LayerSteps& steps, const SourceSetup& setup) {
  const auto& [onClip, offClip, volume, pitch] = layers[layer];
  auto& [on, off] = layerSources[layer];
  // Either one source whose volume follows the load, or a pair of clips for on and off load. Idle
  // is always the single kind, and destroying the off source clears up after a change of
  // offLoadType.
  if (layer == Idle || offLoadType == OffLoadType::Simulated) {
    on.Loop(onClip, setup, steps.SimulatedLoad(volume, pitch), LayerThrift());
    off.Destroy();
  } else {
    on.Loop(onClip, setup, steps.OnLoad(volume, pitch), LayerThrift());
    off.Loop(offClip, setup, steps.OffLoad(volume, pitch), LayerThrift());
  }
}

void Motorvoice::PlayRevLimiter(const LayerSteps& steps, const SourceSetup& setup) {
  if (useRPMLimit && !maxRPMClip) {
    // Switching the option off makes the warning appear once rather than every frame.
    useRPMLimit = false;
    Log::Warning("[Motorvoice] {}: the rev-limiter clip is missing.", Owner().name);
  }
  if (!useRPMLimit) return maxRPM.Destroy();
  maxRPM.Loop(maxRPMClip, setup, steps.RevLimiter(maxRPMVolCurve, layers[VeryHigh].pitchCurve), LayerThrift());
}

void Motorvoice::PlayReverse(float master) {
  const SourceSetup setup = SetupFor(*audioSourcesUnfiltered, minDistance, maxDistance);
  const auto play = [&](LayerSource& source, bool wanted, const Clip& clip, ClipId& id, LayerMix mix) {
    if (!wanted) return source.Destroy();
    if (id.TakeChange()) source.Restart(clip);
    // The source is kept as long as its option is on, and is merely paused while the car is not
    // reversing.
    source.Loop(clip, setup, mix, {.mode = Optimisation::PauseFastly, .audible = isReversing});
  };
  const float pace = carCurrentSpeed / kTopReverseSpeed;
  play(reversing, enableReverseGear, reversingClip, reverseClipID,
       {reversingVolCurve(pace) * master, reversingPitchCurve(pace)});
  play(reversingBeep, enableReverseBeep, reversingBeepClip, reverseBeepClipID, {reverseBeepMaster});
}

void Motorvoice::PlayIntake(LayerSteps steps) {
  if (!enableIntakeSFX || !intakeOnClip) return intake.Destroy();
  const auto play = [&](LayerSource& source, const Clip& clip, LayerMix mix, float fullWithin, float silentBeyond) {
    mix.volume *= intakeMaster * intakeMixing;
    source.Loop(clip, SetupFor(*audioSources, fullWithin, silentBeyond), mix, LayerThrift());
  };
  const Curve& pitch = layers[Aggressivness].pitchCurve;
  // Makes both intake layers follow the on-load volume over the revs; steps is a copy, so the
  // caller's stays as it was.
  steps.offLoadVolume = steps.onLoadVolume;
  play(intake.on, intakeOnClip, steps.OnLoad(intakeOnVolCurve, pitch), intakeOnMin, intakeOnMax);
  if (hasIntakeoffload) {
    play(intake.off, intakeOffClip, steps.OffLoad(intakeOffVolCurve, pitch), intakeOffMin, intakeOffMax);
  } else {
    intake.off.Destroy();
  }
  if (enableIntakeStart) PlayIntakeStart();
}

void Motorvoice::PlayIntakeStart() {
  // The exchange runs first, so the pedal is remembered on every call and the burst comes only as
  // it goes down, not while it is held.
  if (std::exchange(limitRuns, gasPedalPressing) || !gasPedalPressing || intakeStart.empty()) return;
  AudioSource& burst = intakeStartAudio.Ensure(SetupFor(*audioSources, intakeStartMin, intakeStartMax));
  burst.volume = intakeMixing * intakeStartMaster;
  burst.PlayOneShot(random.Pick(intakeStart));
}

void Motorvoice::PlayWind() {
  SourceSetup setup = SetupFor(windPosition ? *windPosition : *audioSources, windMinDistance, windMaxDistance);
  if (windMixer) setup.output = windMixer;
  BlowWind(ShareOf(carCurrentSpeed, carMaxSpeed), setup,
           {optimiseAudioSources, optimisationLevel, Distance < windMaxDistance});
}

// The wait is worked out afresh in every frame, so one that began with the engine off ends once it runs.
void Motorvoice::TickValves() {
  if (!enableValves || valveClips.empty()) return valveShot.Destroy();
  sinceValve += Clock::Delta();
  const float rate = engineCurrentRPM * valveSpeed;
  // Testing the rate first avoids a division by zero with the engine off. A rate of 10 waits 0.1 /
  // 10 + 0.001 = 0.011 seconds; as the count restarts at 0, there is at most one shot a frame.
  if (!audioListener || !(rate > 0) || sinceValve < 0.1f / rate + 0.001f) return;
  sinceValve = 0;
  if (valvePosition) valvePosition->SetActive(true);
  AudioSource& valve =
      valveShot.Ensure(SetupFor(valvePosition ? *valvePosition : *audioSources, valvesMinDistance, valvesMaxDistance));
  valve.volume = allValvesVolume * valvesRPMVolume(clipsValue);
  valve.pitch = valvesPitch;
  if (Distance < valvesMaxDistance && valve.volume > 0) valve.PlayOneShot(random.Pick(valveClips));
}

void Motorvoice::FollowListener() {
  if (!audioListener) audioListener = AudioListener::Current();
  if (!audioListener) return;
  Distance = *ListenerDistance();
  // The cosine of the angle between the car's forward direction and the listener: 1 straight
  // ahead, 0 level with its side.
  listenerAhead =
      ShareOf(glm::dot(audioListener->Owner().Position() - Owner().Position(), Owner().Forward()), Distance);
  if (optimiseAudioSources != Optimisation::Off) isAudible = Distance < maxDistance;
  // Outside, the intake is at full strength ahead of the car and at half beside it.
  intakeMixing = isInterior ? 1 : 0.5f + 0.5f * listenerAhead;
}

void Motorvoice::ApplyDistanceAcoustics() {
  if (!distanceAcoustics) {
    *filter = {};
    return;
  }
  filter->highPassCutoff = (Distance - minDistance) * 10;
  filter->echoWetMix = Distance / 15;
  // 100 m gives a decay of 0.5; from about 200 m on, the ratio stays as last set.
  if (const float decay = Distance / 500 + 0.3f; decay < 0.7f) filter->echoDecayRatio = decay;

  // Changes of less than 0.1 m are ignored. At 20 m the spread is 80; existing sources get it
  // here, later ones through SetupFor.
  if (!spreadAudioByDistance || std::abs(Distance - lastDistance) < 0.1f) return;
  lastDistance = Distance;
  spread = isInterior ? 180 : Distance * 4;
  ForEachSource([&](LayerSource& source) {
    if (source.Get()) source.Get()->spread = spread;
  });
}

// From behind an engine is all exhaust and bass; from the front it is brighter.
void Motorvoice::ApplyDynamicEq() {
  Mixer* mixer = _choosedAudioMixer ? _choosedAudioMixer->mixer.get() : nullptr;
  if (!mixer) return;
  if (carRole == CarRole::Player) mixer->Set("OffLoadSimulation", Clamp01(Steps().LoadVolume()));
  if (dynamicAudioMixer == DynamicAudioMixer::Off || carRole != CarRole::Player) {
    // Without this reset the mixer would keep the bands last written to it.
    for (const char* band : {"HighFrequency", "LowFrequency", "MedFrequency"}) mixer->Set(band, 1);
    return;
  }
  if (isInterior || !audioListener || engineCurrentRPM <= 1) return;
  mixer->Set("HighFrequency", std::max(1 + 0.25f * listenerAhead, highFreqMin));
  const float body = 1 - 0.5f * listenerAhead;
  // Outside this range the band keeps its last value, so only a listenerAhead between -0.2 and 0.5
  // moves it.
  if (body > 0.75f && body < 1.1f) mixer->Set("LowFrequency", body);
  if (body >= 1 && body <= eqMedBoost) medFrequency = body;
  // Capped again, because eqMedBoost may have been lowered since medFrequency was stored.
  mixer->Set("MedFrequency", std::min(medFrequency, eqMedBoost));
}

void Motorvoice::DestroySources() {
  ForEachSource([](LayerSource& source) { source.Destroy(); });
}

}  // namespace qv::Dunmarrow
