/*
 * Shows a long list with few cells. `spans` holds where each entry lies, `shown` the cells of an
 * unbroken run of entries beginning at `firstShown`, and `spare` the inactive cells kept for
 * reuse. ReloadData and Advance measure entries through the source; they, scrolling, jumps and the
 * late update all end in ShowWhatIsInSight, which recycles the cells that left the viewport and
 * asks the source for those that came in.
 */
#include "packages/list_view/list_view.h"

#include <stdexcept>

namespace qv {

void ListView::ReloadData(float scrollPositionFactor) {
  // A running jump aims at an offset worked out from the old spans, so it must not go on over the
  // new ones.
  jumpTween.Stop();
  RecycleAll();
  spans.clear();
  MeasureEntries(0);
  ScrollTo(scrollPositionFactor * scrollView->Range()[AxisIndex()]);
}

void ListView::Advance(int dropped) {
  const int axis = AxisIndex();
  const float offset = scrollView->Offset()[axis];
  // Less than one unit short counts as the end too. This has to be read before the content changes
  // its length.
  const bool atEnd = offset >= scrollView->Range()[axis] - 1;

  dropped = std::clamp(dropped, 0, int(spans.size()));
  for (; !shown.empty() && firstShown < dropped; shown.pop_front(), ++firstShown) Recycle(shown.front());
  firstShown = std::max(firstShown - dropped, 0);
  const float start = scrollView->vertical ? padding.top : padding.left;
  // The cut is how far the remaining entries move up. With a padding of 5, a spacing of 10 and
  // entries of 100, the spans are 5 to 105, 115 to 215 and 225 to 325; dropping one cuts 115 - 5 =
  // 110, and the second entry lands on 5 to 105.
  const float cut = dropped == 0 ? 0 : dropped < int(spans.size()) ? spans[dropped].start - start : spans.back().end;
  spans.erase(spans.begin(), spans.begin() + dropped);
  for (Span& span : spans) span = {span.start - cut, span.end - cut};
  for (ListCell* cell : shown) {
    cell->dataIndex -= dropped;
    Place(*cell);
  }

  MeasureEntries(int(spans.size()));
  // Taking the cut off the offset as well keeps the entries in sight where they were on the
  // screen.
  const float wanted = atEnd ? scrollView->Range()[axis] : offset - cut;
  if (wanted != offset) scrollView->SetOffset(Vec2(wanted));
  ShowWhatIsInSight();
}

void ListView::ClearAll() {
  jumpTween.Stop();
  RecycleAll();
  for (ListCell* cell : std::exchange(spare, {})) {
    if (cell) cell->Owner().Destroy();
  }
  spans.clear();
}

void ListView::JumpToDataIndex(int index, const ListJump& jump) {
  jumpTween.Stop();
  if (spans.empty()) return;

  const int axis = AxisIndex();
  const Span span = spans[std::clamp(index, 0, int(spans.size()) - 1)];
  // For a span of 225 to 325, a viewport of 200 and both offsets at 0.5, this is 275 - 100 = 175:
  // the cell's middle sits in the middle of the viewport.
  const float wanted =
      Lerp(span.start, span.end, jump.cellOffset) - jump.scrollerOffset * scrollView->viewport->Size()[axis];
  const float offset = std::clamp(wanted, 0.f, scrollView->Range()[axis]);
  if (jump.seconds <= 0) return ScrollTo(offset);

  jumpTween = Tweens::Between(*this, scrollView->Offset()[axis], offset, jump.seconds, [this](float now) {
    if (scrollView->IsDragged()) return jumpTween.Stop();
    ScrollTo(now);
  });
  jumpTween.With(jump.ease).InRealTime();
}

void ListView::OnEnable() {
  WhileEnabled(scrollView->onScrolled, [this](Vec2) { ShowWhatIsInSight(); });
}

// The viewport may change its size without anything scrolling.
void ListView::OnLateUpdate() { ShowWhatIsInSight(); }

ListCell& ListView::TakeAnyCell(const Template& original) {
  // Spare refs that have become null are passed over.
  const auto found =
      std::ranges::find_if(spare, [&](const ListCell* cell) { return cell && cell->templateName == original.name; });
  ListCell* cell = found != spare.end() ? found->Get() : nullptr;
  if (cell) {
    spare.erase(found);
  } else {
    cell = Instantiate(original, scrollView->content->Owner()).Get<ListCell>();
    if (!cell) throw std::logic_error("the template " + original.name + " has no ListCell on its root");
    cell->templateName = original.name;
  }
  cell->Owner().SetActive(true);
  return *cell;
}

void ListView::MeasureEntries(int from) {
  const bool vertical = scrollView->vertical;
  spans.resize(from);
  // Goes on from the last span kept, so Advance asks only for the sizes of new entries. Without a
  // living source the count is 0 and nothing is added.
  float length = spans.empty() ? (vertical ? padding.top : padding.left) : spans.back().end;
  for (int i = from, count = sourceLife.Alive() ? source->CellCount() : 0; i < count; ++i) {
    const float start = i == 0 ? length : length + spacing;
    // A negative size counts as 0, so that no span ends before it starts.
    length = start + std::max(source->CellSize(i), 0.f);
    spans.push_back({start, length});
  }
  length += vertical ? padding.bottom : padding.right;

  UiRect& content = *scrollView->content;
  content.pivot = {0, 1};
  content.anchorMin = vertical ? Vec2(0, 1) : Vec2(0, 0);
  content.anchorMax = vertical ? Vec2(1, 1) : Vec2(0, 1);
  content.sizeDelta = vertical ? Vec2(0, length) : Vec2(length, 0);
}

void ListView::ScrollTo(float offset) {
  scrollView->SetOffset(Vec2(offset));
  ShowWhatIsInSight();
}

void ListView::ShowWhatIsInSight() {
  if (spans.empty() || !sourceLife.Alive()) return;
  const float from = scrollView->Offset()[AxisIndex()];
  const float to = from + scrollView->viewport->Size()[AxisIndex()];
  const auto countOf = [&](auto isBefore) {
    return int(std::ranges::partition_point(spans, isBefore) - spans.begin());
  };
  // Both binary searches need the spans in ascending order. With spans 5 to 105, 115 to 215 and
  // 225 to 325 and a view from 110 to 310, `first` is 1 and `end` is 3, so entries 1 and 2 are in
  // sight.
  const int first = countOf([&](Span span) { return span.end <= from; });
  // The source may have lost entries and not reloaded yet.
  const int end = std::min(countOf([&](Span span) { return span.start < to; }), source->CellCount());

  const auto endShown = [&] { return firstShown + int(shown.size()); };
  // The run is trimmed at both ends before it grows at both, so it never has a gap and cells still
  // in sight keep their entry. After a far jump nothing is left of it, and it starts afresh at
  // `first`.
  for (; !shown.empty() && firstShown < first; shown.pop_front(), ++firstShown) Recycle(shown.front());
  for (; !shown.empty() && endShown() > end; shown.pop_back()) Recycle(shown.back());
  if (shown.empty()) firstShown = first;
  for (; firstShown > first; --firstShown) shown.push_front(Show(firstShown - 1));
  while (endShown() < end) shown.push_back(Show(endShown()));
}

ListCell& ListView::Show(int index) {
  ListCell& cell = source->CellAt(*this, index);
  // Place finds the span through this index, so it has to be set first.
  cell.dataIndex = index;
  Place(cell);
  return cell;
}

void ListView::Place(ListCell& cell) const {
  const auto [start, end] = spans[cell.dataIndex];
  UiRect& rect = cell.Owner().GetOrAdd<UiRect>();
  if (scrollView->vertical) {
    // With anchorMin.y at 1 both the upper and the lower edge are measured from the content's top,
    // where the spans begin.
    rect.Fill(padding.left, -end, padding.right, start).anchorMin.y = 1;
  } else {
    rect.Fill(start, padding.bottom, -end, padding.top).anchorMax.x = 0;
  }
}

// Does not touch `shown`; the caller takes the cell out of it.
void ListView::Recycle(ListCell* cell) {
  if (!cell) return;
  cell->Owner().SetActive(false);
  spare.push_back(cell);
}

void ListView::RecycleAll() {
  for (ListCell* cell : shown) Recycle(cell);
  shown.clear();
}

}  // namespace qv
