#include "engine/host/offscreen.h"
#include "engine/ui/canvas.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

using UiDrawingTest = UiTest;

constexpr Color kRed{1, 0, 0};

TEST_F(UiDrawingTest, ShapesAreRoundedFilledFadedAndMasked) {
  AddBox(canvas, {}, {1280, 720}).Get<Image>()->color = kBlack;
  const auto red = [&](Object& parent, Vec2 corner) -> Image& {
    Image& image = *AddBox(parent, corner, {100, 100}).Get<Image>();
    image.color = kRed;
    return image;
  };
  red(canvas, {0, 0}).cornerRadii = Vec4(50);
  red(canvas, {100, 0}).fillAmount = 0.5f;
  Image& sector = red(canvas, {200, 0});
  sector.fillMethod = Image::FillMethod::Radial;
  sector.fillAmount = 0.25f;
  red(canvas, {300, 0}).Owner().Add<CanvasGroup>().alpha = 0.5f;
  Object& mask = AddBox(canvas, {400, 0}, {50, 100});
  mask.Add<RectMask>();
  red(mask, {});

  const auto picture = Offscreen::Photograph();
  const std::pair<IVec2, float> expected[] = {{{50, 50}, 1},  {{5, 5}, 0},    {{140, 50}, 1}, {{160, 50}, 0},
                                              {{275, 75}, 1}, {{275, 25}, 0}, {{225, 75}, 0}, {{350, 50}, 0.5f},
                                              {{440, 50}, 1}, {{460, 50}, 0}};
  for (const auto& [pixel, redness] : expected) {
    EXPECT_NEAR(picture.At(pixel).r, redness, 0.03f) << pixel.x << ", " << pixel.y;
    EXPECT_LT(picture.At(pixel).g, 0.03f);
  }
}

TEST_F(UiDrawingTest, BrokenTextIsDrawnInItsPlaceAndColour) {
  AddBox(canvas, {}, {1280, 720}).Get<Image>()->color = kBlack;
  Label& label = AddLabel(canvas, "</b><color=#FF0000>H\xFF سيارة<size=");
  label.Owner().Get<UiRect>()->Pin({}, {100, 100}, {400, 60});

  const auto picture = Offscreen::Photograph();
  int inked = 0, stray = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 600; ++x) {
      const Color color = picture.At({x, y});
      if (color.r > 0.5f) ++(Rect{{100, 100}, {500, 160}}.Contains(Vec2(x, y)) && color.g < 0.1f ? inked : stray);
    }
  }
  EXPECT_GT(inked, 500);
  EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace qv
