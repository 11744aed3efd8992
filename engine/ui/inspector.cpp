/*
 * Describes the widgets visible on screen, and finds the object under a point. Both functions take
 * a fresh survey with each call, so their answers reflect the moment and cost a full pass. For the
 * list, each visible item is given a kind, and items without one are left out. A control gathers
 * the text of the labels below it, yet those labels are also listed in their own right.
 */
#include "engine/ui/inspector.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/survey.h"
#include "engine/ui/toggle.h"

namespace qv {
namespace {

constexpr float kFaintestVisible = 0.01f;

bool IsVisible(const Surveyed& item) { return item.alpha >= kFaintestVisible && !item.VisibleRect().Empty(); }

const Label* ShownLabel(const Surveyed& item) {
  const Label* label = item.node->parts.label;
  // The two alphas multiply: 0.5 on a label whose item has 0.01 gives 0.005, which counts as
  // hidden.
  return IsOn(label) && !label->text.empty() && label->color.a * item.alpha >= kFaintestVisible ? label : nullptr;
}

// The callback does nothing; only the answer of Notify is of interest.
bool Listens(Object& object) {
  const auto ignore = [](auto&) {};
  return object.Notify<PointerListener>(ignore) || object.Notify<DragListener>(ignore);
}

// The first match wins: an object that both listens and has a label is an area, not text. An empty
// result leaves the item out of the list.
std::string_view KindOf(const Surveyed& item) {
  const UiParts& parts = item.node->parts;
  if (dynamic_cast<Button*>(parts.control)) return "button";
  if (dynamic_cast<Toggle*>(parts.control)) return "toggle";
  if (dynamic_cast<Slider*>(parts.control)) return "slider";
  if (dynamic_cast<InputField*>(parts.control)) return "input";
  if (dynamic_cast<Dropdown*>(parts.control)) return "dropdown";
  if (parts.scrollView) return "scroll";
  if (Listens(item.node->Owner())) return "area";
  return ShownLabel(item) ? "text" : "";
}

// `onwards` starts with the widget itself, which those below it follow.
void ReadLabels(std::span<const Surveyed> onwards, WidgetInfo& widget) {
  // Without a control, only the widget's own label is read, or a scroll view would claim all the
  // text inside it.
  if (!onwards.front().node->parts.control) onwards = onwards.first(1);
  for (const Surveyed& item : onwards) {
    // Relies on the survey listing everything below an object directly after it, so the first
    // outsider ends the search.
    if (!item.node->Owner().IsWithin(*widget.object)) break;
    const Label* label = ShownLabel(item);
    if (!label) continue;
    widget.text += (widget.text.empty() ? "" : " ") + label->Shaped().Plain();
    // One label that is cut off or lacks glyphs marks the whole widget, and the smallest text size
    // found is the one reported.
    widget.clipped |= label->Overflows(item.node->size);
    widget.lacksGlyphs |= label->Shaped().LacksGlyphs();
    widget.textSize = std::min(widget.textSize, label->ShownSize(item.node->size));
  }
}

}  // namespace

std::vector<WidgetInfo> InspectWidgets() {
  Survey survey;
  survey.TakeOfScreen();
  std::vector<WidgetInfo> widgets;
  // Drops one item from the front each time, so ReadLabels gets the current item along with all
  // that follow it.
  for (auto onwards = survey.Items(); !onwards.empty(); onwards = onwards.subspan(1)) {
    const Surveyed& item = onwards.front();
    const std::string_view kind = IsVisible(item) ? KindOf(item) : "";
    if (kind.empty()) continue;
    const Control* control = item.node->parts.control;
    // An item without a control needs only to be reachable, while a control must also accept use.
    const bool usable = (!control || control->IsUsable()) && survey.Reaches(item);
    widgets.push_back({&item.node->Owner(), std::string(kind), "", item.VisibleRect(), usable, false, false});
    ReadLabels(onwards, widgets.back());
  }
  return widgets;
}

Object* ObjectUnderFinger(Vec2 screenPoint) {
  Survey survey;
  survey.TakeOfScreen();
  return survey.ObjectAt(screenPoint);
}

}  // namespace qv
