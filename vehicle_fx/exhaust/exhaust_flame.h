#pragma once

#include <vector>

#include "vehicle_fx/exhaust/flame_emitter.h"

namespace qv {

// Spits a short flame from every tailpipe below it, in place of their own: orange for a backfire, blue for nitro.
class RealisticExhaustFlameVFX : public Component {
 public:
  static constexpr const char* FlameShaderResource = "RealisticExhaustFlame";  // a Material

  FlameProfile flameProfile = FlameProfile::ExoticHypercar;
  EngineCharacter engineCharacter = EngineCharacter::NaturallyAspirated;
  std::vector<Ref<Object>> flameAnchors;
  bool fallbackToKVSExhausts = true;  // for want of anchors

  float flameWidth = 0.22f;  // m
  float flameLength = 0.65f;
  float coreWidthRatio = 0.48f;
  float sparkAmount = 0.65f;
  bool useDynamicLights = true;
  float lightIntensity = 2.2f;
  float lightRange = 2.1f;

  // In development builds: the outline of a flame at every anchor.
  bool showSetupGizmos = true;
  float setupPreviewPressure = 0.8f;

  // A colour that is more blue than red asks for a nitro flame.
  void Emit(Color eventColor, float lifetime, float size, int count);

  void AssignKVSExhaustAnchors();

 protected:
  void OnCreate() override { Initialize(); }

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Initialize();
  std::vector<Ref<Object>> ExhaustFlames() const;
  std::vector<Ref<Object>> ChooseAnchors() const;
  FlameBurst BurstAt(float pressure) const;
  void DrawSetupGizmos() const;

  std::vector<Ref<Object>> anchors;
  std::vector<FlameEmitter> emitters;
  bool initialized = false;
};

}  // namespace qv
