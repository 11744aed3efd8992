/*
 * Flattens trees of interface nodes into a list in drawing order, each entry carrying the clip,
 * alpha and raycast flags handed down to it. Parents are listed before their children, so hit
 * tests search the list backwards and the first match is the topmost. Entries point at nodes,
 * whose values belong to the current pass.
 */
#include "engine/ui/survey.h"

#include "engine/host/application.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace qv {

bool Surveyed::Stops(Vec2 finger) const {
  const auto isTarget = [](const Graphic* graphic) { return graphic->Enabled() && graphic->raycastTarget; };
  if (!raycaster || !blocksRaycasts || !clip.Contains(finger)) return false;
  // An enabled scroll view stops a finger even without a graphic to hit.
  if (!IsOn(node->parts.scrollView) && std::ranges::none_of(node->parts.graphics, isTarget)) return false;
  // A node scaled to nothing has no inverse, so the determinant is checked before Undo.
  return node->toScreen.Determinant() != 0 && node->LocalRect().Contains(node->toScreen.Undo(finger));
}

void Survey::TakeOfScreen() {
  items.clear();
  UiNode::BeginPass();
  for (UiRect* root : Service<UiSystem>().ScreenRoots()) {
    AddCanvas(UiNode::Resolved(*root), {{}, App().screenSize});
  }
}

// Starts no pass: the root's size and toScreen must already be worked out.
void Survey::TakeOf(UiNode& placedRoot, const Rect& clip) {
  items.clear();
  AddCanvas(placedRoot, clip);
}

void Survey::AddCanvas(UiNode& root, const Rect& clip) {
  Add(root, {.clip = clip, .canvasScale = root.toScreen.Scale()});
}

void Survey::Add(UiNode& node, Surveyed item) {
  const UiParts& parts = node.parts;
  if (parts.canvas && !parts.canvas->Enabled()) return;
  if (parts.raycaster) item.raycaster = parts.raycaster->Enabled();
  if (IsOn(parts.group)) {
    item.alpha *= Clamp01(parts.group->alpha);
    item.blocksRaycasts &= parts.group->blocksRaycasts;
  }
  if (parts.control && !parts.control->interactable) item.alpha *= parts.control->disabledAlpha;
  // Zero alpha and a cleared blocksRaycasts both last all the way down, so the whole branch can
  // go.
  if (item.alpha <= 0 && !item.blocksRaycasts) return;

  item.node = &node;
  items.push_back(item);
  // Narrowed after the push, so a mask clips its children but not its own entry.
  if (IsOn(parts.mask)) item.clip = item.VisibleRect();
  if (item.clip.Empty()) return;
  // Gives the children the size and toScreen that Add reads next.
  node.PlaceChildren();
  for (UiNode* child : node.Children()) Add(*child, item);
}

Object* Survey::ObjectAt(Vec2 finger) const {
  const auto top = std::find_if(items.rbegin(), items.rend(), [&](const Surveyed& item) { return item.Stops(finger); });
  return top == items.rend() ? nullptr : &top->node->Owner();
}

bool Survey::Reaches(const Surveyed& item) const {
  const Rect rect = item.VisibleRect();
  const Object* met = rect.Empty() ? nullptr : ObjectAt(rect.Centre());
  return met && met->IsWithin(item.node->Owner());
}

}  // namespace qv
