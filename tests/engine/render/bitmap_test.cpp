#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace qv {
namespace {

constexpr Color kRed{1, 0, 0};

void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.01f);
  EXPECT_NEAR(actual.g, expected.g, 0.01f);
  EXPECT_NEAR(actual.b, expected.b, 0.01f);
  EXPECT_NEAR(actual.a, expected.a, 0.01f);
}

// A clear pixel beside a coloured one must not darken it, or every cut-out and letter grows a dark rim from afar.
TEST(Bitmap, AHalfIsTheMeanOfWhatShowsBeneathIt) {
  Bitmap picture(IVec2(4, 2), kClear);
  for (const IVec2& pixel : {IVec2(0, 0), IVec2(0, 1)}) picture.Set(pixel, kRed);
  for (const IVec2& pixel : {IVec2(2, 0), IVec2(3, 0), IVec2(2, 1), IVec2(3, 1)}) picture.Set(pixel, kWhite);

  const Bitmap half = picture.Halved();
  ASSERT_EQ(half.Size(), IVec2(2, 1));
  ExpectNear(half.At({0, 0}), kRed.WithAlpha(0.5f));
  ExpectNear(half.At({1, 0}), kWhite);
  ExpectNear(half.Halved().At({0, 0}), Color{1, 2 / 3.f, 2 / 3.f, 0.75f});
}

TEST(Bitmap, OddSidesHalveDownToAPixel) {
  Bitmap picture(IVec2(5, 1), kWhite);
  picture.Set({4, 0}, kRed);  // the odd one out is left out
  for (const IVec2& expected : {IVec2(2, 1), IVec2(1, 1), IVec2(1, 1)}) {
    picture = picture.Halved();
    EXPECT_EQ(picture.Size(), expected);
  }
  ExpectNear(picture.At({0, 0}), kWhite);
}

}  // namespace
}  // namespace qv
