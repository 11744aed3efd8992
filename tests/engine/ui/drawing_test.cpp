#include "engine/host/offscreen.h"
#include "engine/render/texture.h"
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

// A picture in the interface has as many pixels as it covers: no more, which would only cost memory, and no fewer,
// which would blur it. It is painted again only when it comes to cover more, and never beyond its full size.
TEST_F(UiDrawingTest, APictureIsPaintedAtTheSizeItIsDrawnAt) {
  struct Case {
    Vec2 box;  // pixels, and the picture covers it
    IVec2 painted;
  };

  const Case cases[] = {
      {{100, 50}, {100, 75}},    // as wide as the box, cut at the top and bottom
      {{200, 300}, {400, 300}},  // as tall as the box, and the first it is drawn at in full
      {{40, 40}, {400, 300}},    // smaller again: not painted again
      {{800, 700}, {400, 300}},  // magnified, its full size painted once
  };
  std::vector<IVec2> paintedAt;
  const auto texture = Texture::PaintedToFit({400, 300}, [&](IVec2 pixels) {
    paintedAt.push_back(pixels);
    return Bitmap(pixels, kRed);
  });
  Object& box = AddBox(canvas);
  Image& image = *box.Get<Image>();
  image.sprite.texture = texture;
  image.fit = Image::Fit::Cover;
  for (const Case& expected : cases) {
    box.Get<UiRect>()->Pin({}, {}, expected.box);
    const Bitmap picture = Offscreen::Photograph();
    EXPECT_EQ(texture->Resolution(), expected.painted) << expected.box.x;
    EXPECT_NEAR(picture.At(IVec2(expected.box / 2.f)).r, 1, 0.03f) << expected.box.x;
  }
  EXPECT_THAT(paintedAt, testing::ElementsAre(IVec2(100, 75), IVec2(400, 300)));
}

}  // namespace
}  // namespace qv
