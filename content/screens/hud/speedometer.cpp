#include "content/screens/hud/speedometer.h"

#include "content/ui/behaviours.h"
#include "engine/ui/label.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/hud/dashboards.h"

namespace qv {
namespace {

using namespace Theme;

constexpr Color kFace = kGlass.WithAlpha(0.88f);  // or a dashboard's own dials would show through
constexpr float kDiameter = 232;
// Under the round buttons of the top right, over sky and roofs: at the bottom it hid the cars of the right-hand lane.
constexpr Vec2 kFromCorner{kMargin, kMargin + kTouch + kGap};
constexpr float kRim = 16;
constexpr float kSweep = 270;  // degrees, with the gap at the bottom
constexpr float kRedShare = 0.14f;

// A stretch of the rim, between two shares of the sweep.
Image& AddArc(const Widget& dial, Color color, float from, float to) {
  Image& arc = dial.Outline(color).Get<Image>();
  arc.cornerRadii = Vec4(kRound);
  arc.borderWidth = kRim;
  arc.fillMethod = Image::FillMethod::Radial;
  arc.fillStartAngle = 360 + kSweep * (from - 0.5f);
  arc.fillAmount = (to - from) * kSweep / 360;
  return arc;
}

}  // namespace

Widget AddSpeedometer(const Widget& hud) {
  const Widget dial = hud.Plate(kFace, kRound).Named("Speedometer").Sized(kDiameter, kDiameter);
  dial.At(Spot::TopRight, kFromCorner);
  // From the seat, the car's own dials tell the speed, and the dial would cover the mirror.
  SeenWhile(dial, [] {
    const CameraModifier* view = CameraModifier::Instance();
    return !view || view->currentCameraMode != CameraModifier::CameraMode::Interior;
  });

  AddArc(dial, kText.WithAlpha(0.16f), 0, 1 - kRedShare);
  AddArc(dial, kBad, 1 - kRedShare, 1);
  auto& revs = dial.Add<UIDashboard_Manager>();
  revs.rpmFillImage = AddArc(dial, kGold, 0, 0);
  revs.rpmFillValueAtMax = kSweep / 360;

  auto& meter = dial.Add<UISpeedometerDashboard>();
  const Widget needle = dial.Area("Needle").Filling();
  needle.Plate(kText, kRound).Sized(6, 2 * kRim).At(Spot::Top, {0, -4});
  meter.RPMNeedleArrow = needle;
  meter.rpmNeedleRotationAt0 = {0, 0, kSweep / 2};
  meter.rpmNeedleRotationAt9 = {0, 0, -kSweep / 2};

  const Widget digits = dial.Row(0).Named("Speed").At(Spot::Centre, {-3, 20});
  for (Ref<Label>* digit : {&meter.speedText1, &meter.speedText2, &meter.speedText3})
    *digit = digits.Figure().TextSize(68);
  meter.metricUnit = dial.Caption(Term("km/h")).At(Spot::Centre, {0, -30});
  meter.imperialUnit = dial.Caption(Term("mph")).At(Spot::Centre, {0, -30});
  meter.gearText = dial.Figure().Named("gearText").Tinted(kGold).At(Spot::Centre, {0, -72});
  return dial;
}

}  // namespace qv
