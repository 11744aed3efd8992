/*
 * Holds the settings, live inputs and playing state of one engine's sound. The public fields are
 * set from outside; the private ones hold the sources and the values carried between frames.
 * `layers` describes what to play and `layerSources` holds what plays it, both indexed by `Layer`.
 * A LayerSteps, the type that Steps() returns, is what the layers, the rev limiter and the intake
 * take in. The base class adds the pedal and reverse flags, the clips value, the reverb and the
 * wind.
 */
#pragma once

#include <array>

#include "packages/engine_sound/load_simulator.h"
#include "vehicle_fx/sound/powertrain_sound.h"

namespace qv::Dunmarrow {

// A combustion engine as heard from one seat: looping layers whose volume and pitch follow the revs and the load.
class Motorvoice : public PowertrainSound {
 public:
  enum class CarRole { Player, Opponent, Custom };
  enum class DynamicAudioMixer { On, Off };
  enum class GasPedalValue { Simulated, NotSimulated };
  enum class OffLoadType { Prerecorded, Simulated };
  // The values are 0, 1 and 2 in this order, not the number of levels: Three converts to 0.
  enum class SoundLevels { Three, Seven, One };

  // The order is not that of the names' pitch, as VeryHigh is 3 and High is 7, so don't compare
  // two layers by value. New entries go before kLayerCount, which sizes both arrays.
  enum Layer { Idle, Low, Med, VeryHigh, IdleLow, LowMed, MedHigh, High, Aggressivness, kLayerCount };

  using Clip = std::shared_ptr<AudioClip>;

  // ---- Output
  CarRole carRole = CarRole::Player;  // who plays through `audioMixer`
  std::shared_ptr<MixerGroup> opponentAudioMixer;
  std::shared_ptr<MixerGroup> customAudioMixer;
  DynamicAudioMixer dynamicAudioMixer = DynamicAudioMixer::On;
  float eqMedBoost = 1;
  float highFreqMin = 0.9f;
  bool distanceAcoustics = true;
  bool spreadAudioByDistance = true;
  Optimisation optimiseAudioSources = Optimisation::Off;
  float optimisationLevel = 0.01f;
  // May be out of date while the mode is Off, so read it only together with
  // `optimiseAudioSources`, as LayerThrift() passes them on.
  bool isAudible = false;  // kept up only while optimising
  float Distance = 0;      // of the listener

  // ---- The car
  float engineCurrentRPM = 0;
  float maxRPMLimit = 7000;
  float carCurrentSpeed = 1;
  float carMaxSpeed = 250;
  bool isShifting = false;

  // ---- Load and layers
  float engineLoad = 1;
  GasPedalValue gasPedalValueSetting = GasPedalValue::Simulated;
  float gasPedalSimSpeed = 5.5f;  // per second
  EngineShake shake;
  SoundLevels soundLevels = SoundLevels::Three;
  OffLoadType offLoadType = OffLoadType::Prerecorded;
  // Neither curve starts at zero: the first keys are 0.6 on load and 0.4 off load, and both reach
  // 1 at 0.6.
  Curve onLoadVolumeByRPM{{0, 0.6f}, {0.6f, 1}};
  Curve offLoadVolumeByRPM{{0, 0.4f}, {0.6f, 1}};
  std::array<EngineLayer, kLayerCount> layers;
  bool idlePitchMultiplier = true;
  bool enableAggressivness = false;
  float aggressivnessMaster = 1;

  // ---- Rev limiter, at the pitch of the very high layer
  bool useRPMLimit = true;
  Clip maxRPMClip;
  Curve maxRPMVolCurve;
  float revLimiterTweaker = 3;
  float revLimiterAggressTweaker = 2;

  // ---- Reverse
  bool enableReverseGear = true;
  Clip reversingClip;
  Curve reversingVolCurve;
  Curve reversingPitchCurve;
  // Raise its value after assigning `reversingClip`. Going from 1 to 2 makes TakeChange() return
  // true once, then false again; several raises between two calls count as one change.
  ClipId reverseClipID;
  bool enableReverseBeep = false;
  Clip reversingBeepClip;
  float reverseBeepMaster = 1;
  ClipId reverseBeepClipID;

  // ---- Intake, at the pitch of the aggressiveness layer
  bool enableIntakeSFX = false;
  Clip intakeOnClip;
  Clip intakeOffClip;
  float intakeMaster = 1;
  bool hasIntakeoffload = true;
  Curve intakeOnVolCurve{{0, 0}, {1, 1}};
  Curve intakeOffVolCurve{{0.3f, 0}, {1, 0.6f}};
  float intakeOnMin = 1, intakeOnMax = 300;
  float intakeOffMin = 1, intakeOffMax = 50;
  bool enableIntakeStart = false;
  std::vector<Clip> intakeStart;
  float intakeStartMaster = 0.4f;
  float intakeStartMin = 0.1f, intakeStartMax = 1;

  // ---- Wind; both optional
  Ref<Object> windPosition;
  std::shared_ptr<MixerGroup> windMixer;

  // ---- Valves
  bool enableValves = false;
  std::vector<Clip> valveClips;
  float allValvesVolume = 0.25f;
  Curve valvesRPMVolume{{0, 0}, {1, 1}};
  float valveSpeed = 0.0015f;
  Ref<Object> valvePosition;  // optional
  float valvesMinDistance = 1, valvesMaxDistance = 50;
  float valvesPitch = 1;

  // Replaces the base class's default of 1. It is assigned in the body because an inherited member
  // can't be named in the initializer list.
  Motorvoice() { minDistance = 2; }

  void UpdateStartRange() { loadSimulator.UpdateStartRange(shake); }

  const LayerPair& SourcesOf(Layer layer) const { return layerSources[layer]; }

 protected:
  // Separate from the public `masterVolume`, which keeps its setting. It restarts from silence at
  // every enabling, not just the first.
  void OnEnable() override { _masterVolume = 0; }

  void OnStep() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void StartUp() override;

 private:
  const std::shared_ptr<MixerGroup>& RoleGroup() const;
  SourceSetup SetupFor(Object& holder, float fullWithin, float silentBeyond) const;
  LayerSteps Steps() const;

  // Filled by position, so this order has to match the members of Thrift: the mode first, the
  // audible flag last.
  Thrift LayerThrift() const { return {optimiseAudioSources, optimisationLevel, isAudible}; }

  void PlayLayers(const LayerSteps& steps, const SourceSetup& setup);
  void PlayLayer(Layer layer, const LayerSteps& steps, const SourceSetup& setup);
  void PlayRevLimiter(const LayerSteps& steps, const SourceSetup& setup);
  void PlayReverse(float master);
  // Takes its own copy, unlike the layers and the limiter, so changes made to the steps in here
  // don't reach the caller.
  void PlayIntake(LayerSteps steps);
  void PlayIntakeStart();
  void PlayWind();
  void TickValves();

  void FollowListener();
  void ApplyDistanceAcoustics();
  void ApplyDynamicEq();
  void DestroySources();
  // A template through its `auto` parameter, so it can be called only where its body is visible
  // too.
  void ForEachSource(auto&& visit);

  std::shared_ptr<MixerGroup> _choosedAudioMixer;
  Ref<Object> audioSourcesUnfiltered;
  std::shared_ptr<AudioFilter> filter = std::make_shared<AudioFilter>();
  LoadSimulator loadSimulator;
  RandomStream random;

  std::array<LayerPair, kLayerCount> layerSources;
  LayerPair intake;
  // One source each, without the on-load and off-load halves that the layers and the intake have.
  LayerSource maxRPM, reversing, reversingBeep, intakeStartAudio, valveShot;

  float _masterVolume = 0;
  float listenerAhead = 0;  // -1 behind to 1 in front
  // No real distance is negative, so the first one measured always differs from this.
  float lastDistance = -1;
  float spread = 0;
  float medFrequency = 1;
  float intakeMixing = 0;
  float sinceValve = 0;  // seconds
  bool limitRuns = false;
};

}  // namespace qv::Dunmarrow
