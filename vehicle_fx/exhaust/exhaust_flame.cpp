/*
 * Turns a backfire or nitro request into flames at a set of anchors. Initialize does its work
 * once, on creation or at the first Emit: it loads the material, switches off the exhausts' own
 * flames and builds an emitter for each anchor. Emit then makes one FlameBurst from the request
 * and the tuning and hands it to the emitters, while the late update fades their lights and draws
 * the setup outline. Without a material or an anchor there are no emitters, and Emit does nothing.
 */
#include "vehicle_fx/exhaust/exhaust_flame.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/debug_lines.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "vehicle_fx/exhaust/exhaust.h"

namespace qv {
namespace {

constexpr float kUsualLifetime = 0.08f;  // seconds
constexpr float SetupPreviewLengthFactor = 0.69f;
constexpr float SetupPreviewPivotFactor = 0.81f;

std::optional<Material> LoadFlameMaterial() {
  auto shader = Resources::Load<Material>(RealisticExhaustFlameVFX::FlameShaderResource);
  if (!shader) shader = Resources::Load<Material>("VELMORAX/VFX/Realistic Exhaust Flame");
  if (!shader) return std::nullopt;
  Material material = *shader;
  material.name = "Realistic Exhaust Flame (Runtime)";
  material.floats = {{"_Intensity", 1.35f}, {"_EdgePower", 1.75f}};
  return material;
}

void SwitchOffOwnVisuals(Object& flame) {
  flame.Get<ParticleSystem>()->SetEnabled(false);
  if (auto* light = flame.GetInChildren<Light>()) light->SetEnabled(false);
  if (auto* flare = flame.GetInChildren<LensFlare>()) flare->SetEnabled(false);
}

}  // namespace

void RealisticExhaustFlameVFX::Emit(Color eventColor, float lifetime, float size, int count) {
  Initialize();
  if (flameProfile == FlameProfile::Off) return;
  // Size sets the pressure: 1.2 or less gives 0, 1.75 gives 0.5, and 2.3 or more gives 1.
  FlameBurst burst = BurstAt(Clamp01((size - 1.2f) / 1.1f));
  burst.boost = eventColor.r < eventColor.b;
  // A lifetime of 0.08 leaves the duration as tuned; 0.04 would halve it, but the clamp stops at
  // 0.75.
  burst.duration *= std::clamp(lifetime / kUsualLifetime, 0.75f, 1.25f);
  burst.pulses = std::max(count, 1);
  for (FlameEmitter& emitter : emitters) emitter.Emit(burst);
}

// Initialize reads this list once, so a change after it leaves the existing emitters where they
// are.
void RealisticExhaustFlameVFX::AssignKVSExhaustAnchors() { flameAnchors = ExhaustFlames(); }

void RealisticExhaustFlameVFX::OnLateUpdate() {
  for (FlameEmitter& emitter : emitters) emitter.FadeLight(lightIntensity, lightRange, useDynamicLights);
  if (showSetupGizmos && flameProfile != FlameProfile::Off) DrawSetupGizmos();
}

void RealisticExhaustFlameVFX::OnDisable() {
  // The late update, which fades the lights, stops while this is disabled, so they must go out
  // here.
  for (FlameEmitter& emitter : emitters) emitter.Extinguish();
}

void RealisticExhaustFlameVFX::Initialize() {
  if (std::exchange(initialized, true)) return;
  const std::optional<Material> material = LoadFlameMaterial();
  if (!material) return Log::Error("Realistic exhaust flame shader could not be loaded.");
  // Comes after the material check, so the exhausts keep their own flames if loading fails.
  for (Object* flame : ExhaustFlames()) SwitchOffOwnVisuals(*flame);

  anchors = ChooseAnchors();
  for (Object* anchor : anchors) {
    emitters.emplace_back(*anchor, int(emitters.size()), *material, std::min(0.12f * flameLength, 0.08f));
  }
  if (anchors.empty()) Log::Warning("Realistic exhaust flame has no valid flame sockets.");
}

std::vector<Ref<Object>> RealisticExhaustFlameVFX::ExhaustFlames() const {
  std::vector<Ref<Object>> flames;
  for (const KVS_Exhaust* exhaust : Owner().GetAllInChildren<KVS_Exhaust>()) {
    if (exhaust->flame) flames.emplace_back(exhaust->flame->Owner());
  }
  return flames;
}

std::vector<Ref<Object>> RealisticExhaustFlameVFX::ChooseAnchors() const {
  std::vector<Ref<Object>> chosen;
  for (Object* anchor : flameAnchors) {
    // Empty entries are skipped and repeated ones taken once, or two emitters would burn at the
    // same place.
    if (anchor && std::ranges::count(chosen, anchor, &Ref<Object>::Get) == 0) chosen.emplace_back(anchor);
  }
  return chosen.empty() && fallbackToKVSExhausts ? ExhaustFlames() : chosen;
}

FlameBurst RealisticExhaustFlameVFX::BurstAt(float pressure) const {
  const VisualTuning tuning = GetCombinedVisualTuning(flameProfile, engineCharacter);
  // Pressure 0 shrinks the flame to 0.82 of its tuned size and 1 swells it to 1.2. Boost and
  // pulses are left for Emit to set.
  const float swell = 0.82f + 0.38f * pressure;
  return {.tuning = tuning,
          .pressure = pressure,
          .duration = tuning.lifetimeScale,
          .width = tuning.widthScale * swell * flameWidth,
          .length = tuning.lengthScale * swell * flameLength,
          .coreWidthRatio = coreWidthRatio,
          .sparkAmount = sparkAmount};
}

void RealisticExhaustFlameVFX::DrawSetupGizmos() const {
  constexpr Color kOutline{1, 0.5f, 0.1f};
  const FlameBurst burst = BurstAt(Clamp01(setupPreviewPressure));
  // With the default settings the swell is 1.124, so the outline is 0.65 * 1.124 * 0.69, about 0.5
  // m long, and widest at 0.19 of that.
  const float length = burst.length * burst.duration * SetupPreviewLengthFactor;
  for (const Object* anchor : anchors) {
    if (!anchor) continue;
    for (const Vec3& side : {kRight, kUp, -kRight, -kUp}) {
      const Vec3 widest =
          anchor->PointToWorld(side * burst.width / 2.f + kForward * length * (1 - SetupPreviewPivotFactor));
      DebugLines::Line(anchor->Position(), widest, kOutline);
      DebugLines::Line(widest, anchor->PointToWorld(kForward * length), kOutline);
    }
  }
}

}  // namespace qv
