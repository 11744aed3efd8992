/*
 * Checks which cells a list shows, where they lie and how few it builds, in a view 400 wide and
 * 300 high. Source answers the list's questions and counts them, while Cell remembers which entry
 * it was given. Make joins both to a fresh list and loads it; a test then scrolls, jumps or edits
 * the source, and reads the result from the scene through Shown and RectOf.
 */
#include "packages/list_view/list_view.h"

#include "tests/support/ui_test.h"

namespace qv {
namespace {

struct Cell : ListCell {
  int bound = -1;
};

struct Source : Component, ListDataSource {
  std::vector<float> sizes;
  int dropped = 0;  // from the start, so that a cell's `bound` names its entry for good
  int made = 0;
  int asked = 0;
  Template cell{"Cell", [this](Object& root) {
                  root.Add<Cell>();
                  ++made;
                }};

  int CellCount() const override { return int(sizes.size()); }

  float CellSize(int index) const override { return sizes.at(index); }

  // A cell that is used again raises `asked` but not `made`, which grows in the template alone.
  ListCell& CellAt(ListView& view, int index) override {
    EXPECT_LT(index, CellCount());
    Cell& taken = view.TakeCell<Cell>(cell);
    taken.bound = dropped + index;
    ++asked;
    return taken;
  }
};

class ListViewTest : public UiTest {
 protected:
  void Make(bool vertical, std::vector<float> sizes, float spacing = 0) {
    BuildUi([&](Object& page) {
      scroll = AddScrollView(page, {});
      scroll->vertical = vertical;
      scroll->horizontal = !vertical;
      source = page.Add<Source>();
      source->sizes = std::move(sizes);
      list = page.Add<ListView>();
      list->scrollView = scroll;
      list->spacing = spacing;
      list->SetDataSource(*source);
    });
    list->ReloadData();
  }

  // The children need not stand in scrolling order once cells are reused, hence the sort.
  std::vector<int> Shown() const {
    std::vector<int> indexes;
    for (const Cell* cell : canvas.GetAllInChildren<Cell>(Search::Active)) {
      EXPECT_EQ(cell->bound, source->dropped + cell->DataIndex());
      indexes.push_back(cell->bound);
    }
    std::ranges::sort(indexes);
    return indexes;
  }

  // Takes an index into the data, not into the visible cells; at() throws if that cell is out of
  // sight.
  Rect RectOf(int index) const {
    const auto& cells = list->VisibleCells();
    return cells.at(index - cells.front()->DataIndex())->Owner().Get<UiRect>()->ScreenRect();
  }

  Ref<ScrollView> scroll;
  Ref<Source> source;
  Ref<ListView> list;
};

using testing::ElementsAre;

TEST_F(ListViewTest, AHandfulOfCellsServeALongListBothWays) {
  Make(true, std::vector<float>(10000, 100));
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
  // The content moves by 250, so the view spans 250 to 550 and touches cells 2 to 5.
  Slide({200, 20}, {200, 270});
  EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5));
  Touch(Phase::Up, {200, 270});
  list->JumpToDataIndex(99999);
  EXPECT_THAT(Shown(), ElementsAre(9997, 9998, 9999));
  scroll->SetOffset(scroll->Offset() - Vec2(0, 150));
  EXPECT_THAT(Shown(), ElementsAre(9995, 9996, 9997, 9998));
  EXPECT_EQ(source->made, 4);
}

TEST_F(ListViewTest, CellsOfDifferentSizesLieOneAfterAnother) {
  Make(true, {50, 120, 200}, 10);
  // Screen y grows upwards: cell 1 lies 60 to 180 below the top, which is 240 down to 120.
  EXPECT_EQ(RectOf(1).min, Vec2(0, 120));
  EXPECT_EQ(RectOf(1).max, Vec2(400, 240));
  EXPECT_EQ(scroll->Range().y, 90);
}

TEST_F(ListViewTest, ATimedJumpBringsItsCellToThePlaceAskedUnlessAFingerInterferes) {
  Make(false, std::vector<float>(50, 100));
  Clock::SetScale(0);
  // Cell 20 starts at 2000 and half the view is 200, so the offset ends at 1800 and passes 900
  // halfway, although game time stands still.
  list->JumpToDataIndex(20, {.scrollerOffset = 0.5f, .seconds = 0.5f});
  Run(0.25);
  EXPECT_NEAR(scroll->Offset().x, 900, 100);
  Run(0.5);
  EXPECT_EQ(RectOf(20).min, Vec2(200, 0));
  EXPECT_EQ(RectOf(20).max, Vec2(300, 300));

  list->JumpToDataIndex(0, {.seconds = 2});
  Slide({300, 100}, {250, 100});
  Run(3);
  EXPECT_GT(scroll->Offset().x, 1700);
}

TEST_F(ListViewTest, AListOfTheLatestEntriesAsksOnlyAboutNewOnesAndKeepsWhatIsInSight) {
  Make(true, std::vector<float>(10, 100), 10);
  list->ReloadData(1);
  EXPECT_THAT(Shown(), ElementsAre(7, 8, 9));
  const auto add = [&] {
    source->sizes.push_back(100);
    const bool full = source->sizes.size() > 10;
    if (full) {
      source->sizes.erase(source->sizes.begin());
      ++source->dropped;
    }
    // The list must hear how many entries left the front, or its kept cells would answer to the
    // wrong indexes.
    list->Advance(full ? 1 : 0);
  };
  const int asked = source->asked;
  for (int i = 0; i < 50; ++i) add();
  EXPECT_THAT(Shown(), ElementsAre(57, 58, 59));
  EXPECT_EQ(source->asked - asked, 50) << "only each new entry";
  EXPECT_EQ(scroll->Offset().y, scroll->Range().y);

  scroll->SetOffset({0, 330});  // a player reading back
  EXPECT_THAT(Shown(), ElementsAre(53, 54, 55));
  add();
  EXPECT_THAT(Shown(), ElementsAre(53, 54, 55));
  // Entry 53 had index 3 and now has 2, yet its top edge stays at the top of the view.
  EXPECT_EQ(RectOf(2).max.y, 300) << "where it was";
  EXPECT_LE(source->made, 4);
}

TEST_F(ListViewTest, ItOutlivesChangesToItsSource) {
  Make(true, std::vector<float>(20, 100));
  list->JumpToDataIndex(10);
  // The list is not told of this, so scrolling must cope with a count that shrank since the last
  // reload.
  source->sizes.resize(2);
  scroll->SetOffset({0, 100});
  EXPECT_THAT(Shown(), ElementsAre(1));
  list->ReloadData();
  EXPECT_THAT(Shown(), ElementsAre(0, 1));

  list->ClearAll();
  Frames();
  EXPECT_THAT(scroll->content->Owner().Children(), testing::IsEmpty());

  source->Remove();
  Frames();
  list->ReloadData();
  list->JumpToDataIndex(1);
  EXPECT_THAT(Shown(), ElementsAre());
}

}  // namespace
}  // namespace qv
