/*
 * Places boxes, stacks, grids and labels on a canvas and compares the rectangles they get with
 * figures worked out by hand. None of the tests runs a frame between a change and the next read,
 * so a read must already reflect the change. Screen y grows upwards, and a rectangle's min is its
 * lower left corner.
 */
#include "engine/ui/layout.h"

#include "engine/host/application.h"
#include "engine/ui/canvas.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

using LayoutTest = UiTest;

// The two errors are added, so corner and size share one allowance of 0.1 pixels.
void ExpectAt(const Object& object, Vec2 corner, Vec2 size) {
  const Rect rect = object.Get<UiRect>()->ScreenRect();
  EXPECT_LT(glm::distance(rect.min, corner) + glm::distance(rect.Size(), size), 0.1f)
      << "it is at " << rect.min.x << ", " << rect.min.y << ", and " << rect.Size().x << " by " << rect.Size().y;
}

TEST_F(LayoutTest, AnchorsHoldAsTheWindowChangesItsShape) {
  canvas.Add<CanvasScaler>();
  Object& corner = AddBox(canvas);
  corner.Get<UiRect>()->Pin({1, 1}, {-60, -30}, {300, 150});
  Object& filler = AddBox(canvas);
  filler.Get<UiRect>()->Fill(30, 60, 90, 120);

  // The scale is 1 here, and a half at 960 wide, where the margins of 60 and 30 become 30 and 15.
  App().screenSize = {3840, 1080};
  ExpectAt(corner, {3480, 900}, {300, 150});
  ExpectAt(filler, {30, 60}, {3720, 900});
  App().screenSize = {960, 720};  // narrower than the reference: it is the width that must fit
  ExpectAt(corner, {780, 630}, {150, 75});
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndSkipsWhatIsHiddenOrPinned) {
  Object& row = AddBox(canvas, {}, {640, 100});
  auto& layout = row.Add<StackLayout>();
  layout.axis = Axis::Horizontal;
  layout.gap = 10;
  layout.padding = Padding::All(10);
  layout.stretch = true;
  Object& fixed = AddBox(row, {}, {150, 40});
  Object& badge = AddBox(row, {5, 5}, {20, 20});
  badge.Add<LayoutItem>().ignored = true;
  Object& single = AddBox(row);
  single.Add<LayoutItem>().grow = 1;
  Object& twice = AddBox(row);
  twice.Add<LayoutItem>().grow = 2;

  // Padding leaves 620; less the 150 of `fixed` and two gaps, 450 is shared 1 to 2. The ignored
  // badge costs neither room nor a gap.
  ExpectAt(fixed, {10, 30}, {150, 40});
  ExpectAt(badge, {5, 5}, {20, 20});
  ExpectAt(single, {170, 10}, {150, 80});
  ExpectAt(twice, {330, 10}, {300, 80});

  // With one gap 610 is left: the cap holds `twice` to 110, and `single` takes the other 500.
  fixed.SetActive(false);
  twice.Get<LayoutItem>()->maxSize.x = 110;
  ExpectAt(single, {10, 10}, {500, 80});
  ExpectAt(twice, {520, 10}, {110, 80});
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopAndIsAsTallAsTheyAre) {
  Object& grid = AddBox(canvas, {}, {210, 0});
  auto& layout = grid.Add<GridLayout>();
  layout.columns = 2;
  layout.cellSize.y = 50;
  layout.gap = {10, 20};
  for (int i = 0; i < 3; ++i) AddBox(grid);
  // Two rows and their gap make 50 + 20 + 50 = 120, so the top row starts at y = 70.
  ExpectAt(grid, {}, {210, 120});
  ExpectAt(*grid.Children()[1], {110, 70}, {100, 50});
  ExpectAt(*grid.Children()[2], {0, 0}, {100, 50});
}

TEST_F(LayoutTest, AColumnGrowsWithTheTextThatWrapsInIt) {
  Object& column = AddBox(canvas, {}, {200, 0});
  column.Add<StackLayout>().stretch = true;
  Label& label = AddLabel(column, "one");
  label.wraps = true;
  const float line = column.Get<UiRect>()->Size().y;
  label.text = "several lengthy expressions";
  EXPECT_FLOAT_EQ(column.Get<UiRect>()->Size().y, 3 * line);
  EXPECT_FALSE(label.IsClipped());
}

TEST_F(LayoutTest, TextShrinksAsFarAsItMayBeforeItIsCut) {
  Label& label = AddLabel(canvas, "Quorvane");
  label.Owner().Get<UiRect>()->sizeDelta = label.PreferredSize() * 0.6f;
  EXPECT_TRUE(label.IsClipped());
  // The text must shrink to 0.6 to fit, which a floor of 0.5 allows and one of 0.7 does not.
  label.minSize = label.size * 0.5f;
  EXPECT_FALSE(label.IsClipped());
  label.minSize = label.size * 0.7f;
  EXPECT_TRUE(label.IsClipped());
}

}  // namespace
}  // namespace qv
