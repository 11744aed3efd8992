#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace qv {

// Shows the chosen option, and on a tap all of them in a list above everything else.
class Dropdown : public Control {
 public:
  Ref<Label> caption;
  Event<int> onValueChanged;

  // The list's look: `buildList` dresses the panel and returns where the rows go; `buildRow` dresses one of them.
  std::function<Object&(Object& panel)> buildList;
  std::function<Button&(Object& row, const std::string& option, bool chosen)> buildRow;

  const std::vector<std::string>& Options() const;
  void SetOptions(std::vector<std::string> options);
  int Value() const;
  void SetValue(int index, Announce announce = Announce::Yes);

 protected:
  NEEDS_WIRING(buildList, buildRow)
  void OnEnable() override;
  void OnDisable() override;
  void OnTap(const Pointer&) override;

 private:
  void ShowCaption();
  void BuildOverlay(Object& root);
  void BuildPanel(Object& panel);
  void PlacePanel(UiRect& panel) const;
  void Close();

  std::vector<std::string> choices;
  int chosen = 0;
  Ref<Object> overlay;
};

}  // namespace qv
