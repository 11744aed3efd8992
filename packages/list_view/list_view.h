#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "packages/tween/tween.h"

namespace qv {

class ListView;

// On the root of a cell's template. A cell shows one entry after another, and is inactive in between.
class ListCell : public Component {
 public:
  int DataIndex() const { return dataIndex; }

 private:
  friend class ListView;

  int dataIndex = -1;
  std::string templateName;
};

// What a list view asks about its entries.
class ListDataSource {
 public:
  virtual int CellCount() const = 0;
  virtual float CellSize(int index) const = 0;              // along the list
  virtual ListCell& CellAt(ListView& view, int index) = 0;  // one from view.TakeCell(), bound to the entry

 protected:
  ~ListDataSource() = default;
};

// Where a jump puts its entry: the point `cellOffset` of the way through the cell comes `scrollerOffset` of the way
// through the viewport, as far as the list's ends allow.
struct ListJump {
  float scrollerOffset = 0;
  float cellOffset = 0;
  float seconds = 0;  // of real time
  Ease ease = Ease::InOutSine;
};

// A row or column of any length, of which only the cells in sight exist. It runs the way its scroll view scrolls, and
// lays out that view's content itself.
class ListView : public Component {
 public:
  Ref<ScrollView> scrollView;
  float spacing = 0;
  Padding padding;

  template <class Source>
  void SetDataSource(Source& newSource) {
    source = &newSource;
    sourceLife = newSource.Life();
  }

  // Asks the source about everything again, and scrolls that share of the way along.
  void ReloadData(float scrollPositionFactor = 0);

  // The source has lost that many entries from its start, and may have gained some at its end. Only the new ones are
  // asked about, the cells in sight keep what they show, and a list that was scrolled to its end stays there.
  void Advance(int dropped);

  // Destroys every cell, the spare ones too, and shows nothing until the next reload.
  void ClearAll();

  // An index beyond an end means that end. A finger on the list interrupts a timed jump.
  void JumpToDataIndex(int index, const ListJump& jump = {});

  // A spare cell made from a template of that name, or else a new one.
  template <class Cell>
  Cell& TakeCell(const Template& original) {
    return dynamic_cast<Cell&>(TakeAnyCell(original));
  }

  const std::deque<Ref<ListCell>>& VisibleCells() const { return shown; }

 protected:
  NEEDS_WIRING(scrollView)
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  struct Span {
    float start;
    float end;
  };

  int AxisIndex() const { return scrollView->vertical ? 1 : 0; }

  ListCell& TakeAnyCell(const Template& original);
  void MeasureEntries(int from);  // those from that index on, after the spans of those before
  void ScrollTo(float offset);
  void ShowWhatIsInSight();
  ListCell& Show(int index);
  void Place(ListCell& cell) const;
  void Recycle(ListCell* cell);
  void RecycleAll();

  ListDataSource* source = nullptr;
  Lifeline sourceLife;
  std::vector<Span> spans;  // of every entry, from the start of the content
  std::deque<Ref<ListCell>> shown;
  int firstShown = 0;
  std::vector<Ref<ListCell>> spare;
  Tween jumpTween;
};

}  // namespace qv
