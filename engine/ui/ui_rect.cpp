/*
 * Sets up rectangles and answers questions about where they are. Each question starts a new pass
 * and resolves the rectangle again, so it sees the latest fields but outdates nodes fetched before
 * it.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/ui_node.h"

namespace qv {
namespace {

const UiNode& AsItStands(const UiRect& rect) {
  UiNode::BeginPass();
  return UiNode::Resolved(rect);
}

}  // namespace

UiRect::UiRect() : node(std::make_unique<UiNode>(*this)) {}

// Defined here because destroying the node needs the whole UiNode, which the header only declares.
UiRect::~UiRect() = default;

UiRect& UiRect::Pin(Vec2 point, Vec2 offset, Vec2 size) {
  anchorMin = anchorMax = pivot = point;
  anchoredPosition = offset;
  sizeDelta = size;
  return *this;
}

UiRect& UiRect::Fill(float left, float bottom, float right, float top) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  sizeDelta = -Vec2(left + right, bottom + top);
  // In an 800 wide parent, insets of 30 left and 10 right with a central pivot give sizeDelta -40
  // and position 10: the pivot lands at 410, and the left edge at 410 - 380 = 30.
  anchoredPosition = Vec2(left, bottom) + sizeDelta * pivot;
  return *this;
}

Vec2 UiRect::Size() const { return AsItStands(*this).size; }

Rect UiRect::ScreenRect() const {
  const UiNode& placed = AsItStands(*this);
  return placed.toScreen.Around(placed.LocalRect());
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const { return AsItStands(*this).toScreen.Undo(screenPoint); }

void UiRect::RebuildLayout() {
  UiNode::BeginPass();
  UiNode::Resolved(*this).PlaceChildren();
}

}  // namespace qv
