// The night highway as the driver sees it: lamps light the road, and the lamps of the cars do too.
#include "app/common_variables.h"
#include "engine/host/application.h"
#include "engine/host/offscreen.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "tests/support/game/highway_test.h"

namespace qv {
namespace {

constexpr int kNightHighway = 7;
constexpr float kLitStretch = 230;                          // m: from here on the road has street lamps
constexpr std::array kBeamReaches{30.f, 40.f, 50.f, 60.f};  // m ahead

class NightRoad : public HighwayTest {
 protected:
  // Drives on an empty road to the first street lamps, and stops the clock there.
  void StartUnderTheLamps() {
    LaunchToHome();
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::GAME_MODE_INDEX, int(Mode::FreeMode));
    LoadScene(kNightHighway);
    Await("the start", [] { return Handler().gameStarted; });
    Traffic().animateNow = false;
    for (const auto& car : Traffic()._trafficCars) car->Owner().SetActive(false);
    Await("the lamps", [] { return CarPosition().z > kLitStretch; });
    Clock::SetScale(0);
    App().screenSize = {320, 180};
  }

  void SwitchHeadlights(bool on) {
    Car().lowBeamHeadLightsOn = on;
    Car().highBeamHeadLightsOn = false;
    pilot->Frames(20);
    picture = Offscreen::Photograph();
  }

  // How bright the road looks at that place, from 0 to 1.
  float Brightness(Vec3 place) const {
    const IVec2 middle(Camera::Main()->WorldToScreen(place));
    float sum = 0;
    for (int x = -2; x <= 2; ++x) {
      for (int y = -1; y <= 1; ++y) {
        const Color seen = picture.At(middle + IVec2(x, y));
        sum += (seen.r + seen.g + seen.b) / 3;
      }
    }
    return sum / 15;
  }

  // Brightest and darkest along a lane, from the car's nose on.
  Vec2 AlongTheLane(float x, float from, float to) const {
    Vec2 range{INFINITY, 0};
    for (float ahead = from; ahead <= to; ahead += 2) {
      const float seen = Brightness({x, 0, CarPosition().z + ahead});
      range = {std::min(range.x, seen), std::max(range.y, seen)};
    }
    return range;
  }

  Bitmap picture;
};

TEST_F(NightRoad, StreetLampsThrowPoolsAndTheHeadlightsLightTheRoadAhead) {
  StartUnderTheLamps();
  SwitchHeadlights(false);
  for (const float lane : {-5.4f, -1.8f}) {
    const Vec2 range = AlongTheLane(lane, 12, 60);
    EXPECT_GT(range.y, 2.2f * range.x) << "pools and the dark between them, in the lane at " << lane;
  }
  const auto inTheLane = [&] {
    std::vector<float> seen;
    for (const float ahead : kBeamReaches) seen.push_back(Brightness({CarPosition().x, 0, CarPosition().z + ahead}));
    return seen;
  };
  const std::vector<float> dark = inTheLane();
  SwitchHeadlights(true);
  const std::vector<float> lit = inTheLane();
  for (size_t i = 0; i < lit.size(); ++i) EXPECT_GT(lit[i], dark[i] + 0.1f) << kBeamReaches[i] << " m ahead";
}

}  // namespace
}  // namespace qv
