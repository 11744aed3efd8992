#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "packages/list_view/list_view.h"

// The mechanism of the garage's lists. A list is a family of three: an entry, which has an Id(); the cell that shows an
// entry; and the list itself.
namespace qv {

// Tells the cell that shows it when it changes.
class OptionEntry : public Trackable {
 public:
  Event<bool> onSelectedChanged;
  Event<> onDataUpdated;

  bool isSelected() const { return _selected; }

  void SetSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected) onSelectedChanged.Raise(selected);
  }

  void UpdateData() const { onDataUpdated.Raise(); }

 private:
  bool _selected = false;
};

// Shows one entry after another. Its object is its button, and is named "OnButtonClicked:<id>".
template <class EntryType>
class OptionCell : public ListCell {
 public:
  using Entry = EntryType;

  Ref<Entry> data;
  std::function<void()> OnSelected;

  void SetData(Entry& entry) {
    if (data) {
      data->onSelectedChanged.Unsubscribe(*this);
      data->onDataUpdated.Unsubscribe(*this);
    }
    data = entry;
    Owner().name = fmt::format("OnButtonClicked:{}", entry.Id());
    entry.onSelectedChanged.Subscribe(*this, [this](bool selected) { SelectedChanged(selected); });
    entry.onDataUpdated.Subscribe(*this, [this] { OnDataUpdated(); });
    Show();
    OnDataUpdated();
    SelectedChanged(entry.isSelected());
  }

  void OnButtonClicked() const {
    if (data) OnSelected();
  }

 protected:
  virtual void Show() = 0;           // what never changes about an entry
  virtual void OnDataUpdated() = 0;  // and what may
  virtual void SelectedChanged(bool selected) = 0;
};

// Feeds a list view with entries, of which one is selected.
template <class Cell>
class OptionList : public Component, public ListDataSource {
 public:
  using Entry = typename Cell::Entry;

  std::vector<Entry> data;
  Template listItemPrefab;
  Ref<ListView> scrollerView;
  float cellViewSize = 300;
  Event<Cell&> onListItemSelected;
  int selectedPartID = -1;

  void SetData(std::vector<Entry> entries) {
    data = std::move(entries);
    UpdateList();
  }

  void UpdateList() {
    scrollerView->SetDataSource(*this);
    scrollerView->ReloadData();
  }

  void SetSelectedID(int id) {
    selectedPartID = id;
    for (Entry& entry : data) entry.SetSelected(entry.Id() == id);
  }

  Entry* Find(int id) {
    const auto found = std::ranges::find(data, id, &Entry::Id);
    return found == data.end() ? nullptr : &*found;
  }

  void UpdateListeItemByID(int listItemID, const auto& properties) {
    if (Entry* entry = Find(listItemID)) {
      entry->properties = properties;
      entry->UpdateData();
    }
  }

  // Eases to the entry from a little way before it. Returns its place; without such an entry, `otherwise` serves.
  int BringToView(int id, int otherwise = 0) {
    constexpr int kRunUp = 7;
    const Entry* entry = Find(id);
    const int index = entry ? int(entry - data.data()) : otherwise;
    if (data.empty()) return index;
    scrollerView->JumpToDataIndex(index - kRunUp, {.scrollerOffset = 0.5f});
    scrollerView->JumpToDataIndex(index, {.scrollerOffset = 0.5f, .seconds = 0.5f});
    return index;
  }

  int CellCount() const override { return int(data.size()); }

  float CellSize(int) const override { return cellViewSize; }

  ListCell& CellAt(ListView& view, int index) override {
    Cell& cell = view.TakeCell<Cell>(listItemPrefab);
    cell.SetData(data[index]);
    cell.OnSelected = [this, &cell] { OnListItemSelected(cell); };
    return cell;
  }

 protected:
  NEEDS_WIRING(scrollerView)

 private:
  void OnListItemSelected(Cell& cell) {
    SetSelectedID(cell.data->Id());
    onListItemSelected.Raise(cell);
  }
};

// Each of the two groups keeps its order.
template <class Entry>
void PutUnlockedFirst(std::vector<Entry>& entries) {
  std::ranges::stable_partition(entries, [](const Entry& entry) { return entry.properties.isUnlocked; });
}

}  // namespace qv
