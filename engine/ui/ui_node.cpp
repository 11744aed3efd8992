/*
 * Works out the size and window transform of interface rectangles, afresh in each pass. Of brings
 * a node up to date when it is first fetched in a pass; Resolved then climbs to the root and
 * places nodes on the way back down, while PlaceChildren goes one level down. Sizes come from
 * anchors, a fixed size or measured content, and Follow turns the resulting place into a
 * transform, so a parent must be placed before its children.
 */
#include "engine/ui/ui_node.h"

#include "engine/host/application.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"

namespace qv {

void UiNode::BeginPass() { ++currentPass; }

UiNode& UiNode::Of(const UiRect& rect) {
  UiNode& node = *rect.node;
  // Only the first fetch in a pass refreshes the node; later ones keep its measures and child
  // list. A new node has pass 0 and currentPass starts at 1, so it is refreshed too.
  if (std::exchange(node.pass, currentPass) != currentPass) {
    node.FindParts();
    node.measures = {};
    node.childrenListed = false;
  }
  return node;
}

// Searching by type is slow, so it is done again only when the object's components have changed.
void UiNode::FindParts() {
  Object& object = Owner();
  size_t count = 0;
  bool same = true;
  object.ForEach<Component>([&](Component& component) {
    // Order counts as well as identity, and the size check keeps the index in range.
    same = same && count < knownComponents.size() && knownComponents[count].Get() == &component;
    ++count;
  });
  if (same && count == knownComponents.size()) return;

  knownComponents.clear();
  object.ForEach<Component>([&](Component& component) { knownComponents.emplace_back(component); });
  // The values follow the order of the fields in UiParts. The graphics, left out, start empty.
  parts = {object.Get<Canvas>(),      object.Get<GraphicRaycaster>(), object.Get<CanvasGroup>(), object.Get<RectMask>(),
           object.Get<StackLayout>(), object.Get<GridLayout>(),       object.Get<LayoutItem>(),  object.Get<Label>(),
           object.Get<Control>(),     object.Get<ScrollView>()};
  object.ForEach<Graphic>([&](Graphic& graphic) { parts.graphics.push_back(&graphic); });
}

std::span<UiNode* const> UiNode::Children() {
  if (std::exchange(childrenListed, true)) return children;
  children.clear();
  for (Object* child : Owner().Children()) {
    const UiRect* childRect = child->ActiveSelf() && !child->IsDoomed() ? child->Get<UiRect>() : nullptr;
    if (childRect) children.push_back(&Of(*childRect));
  }
  return children;
}

UiNode& UiNode::Resolved(const UiRect& rect) {
  UiNode& node = Of(rect);
  const Object* above = rect.Owner().Parent();
  const UiRect* parentRect = above ? above->Get<UiRect>() : nullptr;
  if (!parentRect) {
    node.PlaceAsRoot();
    return node;
  }
  UiNode& parent = Resolved(*parentRect);
  // A layout places its children together, so the parent arranges them all to place this one. An
  // inactive node is not among Children and would be missed, so it goes by its anchors instead.
  if (parent.HasLayout() && !node.KeepsToAnchors() && rect.Owner().ActiveSelf()) {
    parent.PlaceChildren();
  } else {
    node.Anchor(parent.size);
    node.Follow(parent);
  }
  return node;
}

void UiNode::PlaceAsRoot() {
  if (parts.canvas && parts.canvas->space == Canvas::Space::Screen) {
    const Vec2 screen = App().screenSize;
    const float scale = parts.canvas->PixelsPerUnit();
    size = screen / scale;
    // With a 1920 by 1080 screen, scale 2 and a central pivot, size is 960 by 540 and the origin
    // (960, 540); the local left edge, -480, lands on pixel 0.
    toScreen = Affine::Scaling(scale, screen * rect.pivot);
  } else {
    Anchor({});
    toScreen = {};
  }
}

void UiNode::PlaceChildren() {
  if (IsOn(parts.stack)) {
    Arrange(*parts.stack, *this);
  } else if (IsOn(parts.grid)) {
    Arrange(*parts.grid, *this);
  }
  for (UiNode* child : Children()) {
    // Children in a layout keep the size and place that Arrange settled, unless they opt out of
    // it.
    if (!HasLayout() || child->KeepsToAnchors()) child->Anchor(size);
    child->Follow(*this);
  }
}

bool UiNode::HasLayout() const { return IsOn(parts.stack) || IsOn(parts.grid); }

void UiNode::Anchor(Vec2 parentSize) {
  const Vec2 span = rect.anchorMax - rect.anchorMin;
  size = span * parentSize + rect.sizeDelta;
  // Anchors that coincide on an axis leave no span to stretch over, so the length is the node's
  // own or its content's. Otherwise a full span of an 800 wide parent with a sizeDelta of -40
  // gives 760.
  size.x = span.x == 0 ? Width(Need::Preferred) : Limited(0, size.x);
  // Needs the final width, since wrapped text is taller in a narrower box.
  size.y = span.y == 0 ? Height(size.x, Need::Preferred) : Limited(1, size.y);
  pivotPlace = (rect.anchorMin + span * rect.pivot) * parentSize + rect.anchoredPosition;
}

void UiNode::Follow(const UiNode& parent) {
  const Quat turn = Owner().LocalRotation();
  const Vec3 scale = Owner().LocalScale();
  // pivotPlace counts from the parent's corner, but toScreen from its pivot, so the corner is
  // added.
  const Vec2 origin = parent.LocalRect().min + pivotPlace;
  toScreen = parent.toScreen * Affine{Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y, origin};
}

float UiNode::Limited(int axis, float length) const {
  if (!IsOn(parts.item)) return std::max(length, 0.f);
  // The minimum is applied last and wins a conflict: at least 50 and at most 30 gives 50.
  return std::max(std::min(length, parts.item->maxSize[axis]), parts.item->minSize[axis]);
}

float UiNode::Width(Need need) {
  Measure& measure = measures[size_t(need)];
  // Negative means not measured yet in this pass.
  if (measure.width < 0) measure.width = Limited(0, HasOwnSize(0) ? rect.sizeDelta.x : ContentWidth(need));
  return measure.width;
}

float UiNode::Height(float width, Need need) {
  Measure& measure = measures[size_t(need)];
  // One height is kept per need, and asking at another width measures again.
  if (measure.height < 0 || measure.heightAt != width) {
    measure.height = Limited(1, HasOwnSize(1) ? rect.sizeDelta.y : ContentHeight(width, need));
    measure.heightAt = width;
  }
  return measure.height;
}

float UiNode::ContentWidth(Need need) {
  // A stack comes before a grid, and either before a label. The qv:: is needed because this
  // method's name hides the free functions.
  if (IsOn(parts.stack)) return qv::ContentWidth(*parts.stack, *this, need);
  if (IsOn(parts.grid)) return qv::ContentWidth(*parts.grid, *this, need);
  if (!parts.label || need == Need::Bare) return 0;
  return need == Need::Least ? parts.label->LeastWidth() : parts.label->PreferredSize().x;
}

float UiNode::ContentHeight(float width, Need need) {
  if (IsOn(parts.stack)) return qv::ContentHeight(*parts.stack, *this, width, need);
  if (IsOn(parts.grid)) return qv::ContentHeight(*parts.grid, *this, width, need);
  if (!parts.label || need == Need::Bare) return 0;
  return need == Need::Least ? parts.label->LeastHeight(width) : parts.label->PreferredSize(width).y;
}

}  // namespace qv
