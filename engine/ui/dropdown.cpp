/*
 * Keeps a list of choices and the index of the chosen one, and builds the open list afresh on each
 * tap. The list lives in an object of its own, which `overlay` refers to while it is open. Picking
 * a row, tapping the backdrop, pressing Escape, replacing the options or disabling the dropdown
 * all go through Close.
 */
#include "engine/ui/dropdown.h"

#include <limits>

#include "engine/host/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

constexpr float kListGap = 8;

}  // namespace

const std::vector<std::string>& Dropdown::Options() const { return choices; }

void Dropdown::SetOptions(std::vector<std::string> options) {
  choices = std::move(options);
  // The rows of an open list carry indices into the old choices, so it has to go.
  Close();
  // Brings the index back into range without telling listeners: with option 4 chosen and three
  // options left, it becomes 2.
  SetValue(chosen, Announce::No);
}

int Dropdown::Value() const { return chosen; }

void Dropdown::SetValue(int index, Announce announce) {
  // The lower bound is applied last, so that an empty list gives 0 and not -1.
  index = std::max(0, std::min(index, int(choices.size()) - 1));
  const bool changed = std::exchange(chosen, index) != index;
  ShowCaption();
  if (changed && announce == Announce::Yes) onValueChanged.Raise(index);
}

void Dropdown::OnEnable() { ShowCaption(); }

void Dropdown::OnDisable() { Close(); }

void Dropdown::OnTap(const Pointer&) {
  if (overlay || choices.empty()) return;
  overlay = Instantiate({"DropdownList", [this](Object& root) { BuildOverlay(root); }});
}

void Dropdown::ShowCaption() {
  if (caption) caption->text = choices.empty() ? "" : choices[chosen];
}

// A canvas of its own, scaled like the dropdown's, on which a tap beside the list closes it.
void Dropdown::BuildOverlay(Object& root) {
  root.Add<UiRect>();
  root.Add<Canvas>().order = std::numeric_limits<int>::max();
  // Dividing by the parent canvas's scale makes both canvases agree: 1920 x 1080 pixels at 2
  // pixels per unit become 960 x 540 units.
  root.Add<CanvasScaler>().referenceSize =
      Vec2(App().screenSize) / Ref(Owner().GetInParents<Canvas>())->PixelsPerUnit();
  root.Add<GraphicRaycaster>();

  Object& backdrop = root.AddChild("CloseList");
  backdrop.Add<UiRect>().Fill();
  auto& blocker = backdrop.Add<Image>();
  blocker.color = kClear;
  blocker.raycastTarget = true;
  auto& close = backdrop.Add<Button>();
  close.shortcuts = {Key::Escape};
  close.onClick.Subscribe(*this, [this] { Close(); });

  BuildPanel(root.AddChild("List"));
}

void Dropdown::BuildPanel(Object& panel) {
  UiRect& rect = panel.Add<UiRect>().Pin({}, {}, {Owner().Get<UiRect>()->Size().x, 0});
  Object& rows = buildList(panel);
  for (int index = 0; index < int(choices.size()); ++index) {
    Object& row = rows.AddChild(fmt::format("Option:{}", index));
    row.Add<UiRect>();
    buildRow(row, choices[index], index == chosen).onClick.Subscribe(*this, [this, index] {
      // Closed first, so that listeners to the new value find no list open.
      Close();
      SetValue(index);
    });
  }
  // Comes after the rows are built, because the placement depends on the panel's size.
  PlacePanel(rect);
}

// Below the dropdown if there is room, else above it, and on the screen in any case.
void Dropdown::PlacePanel(UiRect& panel) const {
  const float scale = panel.Owner().GetInParents<Canvas>()->PixelsPerUnit();
  const Rect own = Owner().Get<UiRect>()->ScreenRect();
  const Vec2 size = panel.Size();
  // Right edges line up, and y grows upwards. At a scale of 2, with the dropdown from (200, 200)
  // to (600, 280) and a panel of 200 x 150, the corner is (100, -58); that is below the screen, so
  // y becomes 140 + 8 = 148.
  Vec2 corner(own.max.x / scale - size.x, own.min.y / scale - kListGap - size.y);
  if (corner.y < 0) corner.y = own.max.y / scale + kListGap;
  // The limit of 0 is applied last: a panel larger than the screen keeps its lower left corner
  // visible.
  panel.Pin({}, glm::max(glm::min(corner, Vec2(App().screenSize) / scale - size), 0.f), size);
}

void Dropdown::Close() {
  // The reference is emptied before Destroy runs, so a nested Close does nothing.
  if (overlay) std::exchange(overlay, {})->Destroy();
}

}  // namespace qv
