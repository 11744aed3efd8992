/*
 * While enabled, each flare is on a roster. One shared layer walks that roster for each view,
 * turns the flares that show into quads facing the camera and draws them as a single additive
 * batch. Disabling a flare only takes it off the roster; the layer stays in the world.
 */
#include "engine/render/lens_flare.h"

#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"
#include "engine/render/roster.h"

namespace qv {
namespace {

constexpr float kGrowthPerMetre = 0.014f;
constexpr float kGreatestGrowth = 2;  // by brightness
constexpr float kFaintest = 0.01f;

// Expects a unit vector. A directional flare is dark up to a cosine of 0.1 and at full brightness
// from 0.9.
float Strength(const LensFlare& flare, Vec3 towardsEye) {
  if (!flare.directional) return flare.brightness;
  return flare.brightness * SmoothStep(0.1f, 0.9f, glm::dot(flare.Owner().Forward(), towardsEye));
}

class FlareLayer : public Drawable {
 public:
  Bounds BoundsIn(const View& view) const override { return view.Reach(); }

  int DrawOrder() const override { return kOverAllElse; }

  void Draw(const View& view) override {
    for (const LensFlare* flare : Roster<LensFlare>::Members()) {
      if (view.Shows(flare->Owner())) Add(*flare, view);
    }
    QuadBatch::Shared().Draw(material);
  }

 private:
  static void Add(const LensFlare& flare, const View& view) {
    const Vec3 place = view.Relative(flare.Owner().PrecisePosition());
    const Vec3 towardsEye = NormalizedOrZero(-place);
    const float strength = Strength(flare, towardsEye);
    if (strength < kFaintest) return;
    // At 100 m the size grows by 1 + 1.4, so a radius of 0.45 becomes 1.08. Strength below 1
    // leaves the size alone and only lowers the alpha; from 4 upwards the size no longer grows.
    const float radius = flare.radius * (1 + glm::length(place) * kGrowthPerMetre) *
                         std::clamp(std::sqrt(strength), 1.f, kGreatestGrowth);
    // It stands a little before its lamp, so that the lamp's own housing does not cut it.
    QuadBatch::Shared().Add(place + towardsEye * flare.radius, view.rotation * kRight * radius,
                            view.rotation * kUp * radius, flare.color.WithAlpha(strength));
  }

  Material material{.blend = Blend::Additive, .shader = "flare"};
};

}  // namespace

void LensFlare::OnEnable() {
  Roster<LensFlare>::Join(*this);
  Service<FlareLayer>().SetInWorld(true);
}

void LensFlare::OnDisable() { Roster<LensFlare>::Leave(*this); }

}  // namespace qv
