#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/affine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace qv {

class Control;
class ScrollView;

// The components that shape one object of the interface.
struct UiParts {
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  StackLayout* stack = nullptr;
  GridLayout* grid = nullptr;
  LayoutItem* item = nullptr;
  Label* label = nullptr;
  Control* control = nullptr;
  ScrollView* scrollView = nullptr;
  std::vector<Graphic*> graphics;
};

inline bool IsOn(const Component* part) { return part && part->Enabled(); }

// The toolkit's working state for one rectangle. Any field of the interface may change at any time without notice, so
// nothing here is trusted beyond the pass that worked it out.
class UiNode {
 public:
  // How much room is asked for: all that the text would like, the least it can be read in, or none for text at all.
  enum class Need { Preferred, Least, Bare };

  UiRect& rect;
  UiParts parts;
  Vec2 size;
  Vec2 pivotPlace;  // from the parent's bottom left corner
  Affine toScreen;  // from its pivot

  explicit UiNode(UiRect& rect) : rect(rect) {}

  // Forgets every measurement. Nodes must be fetched again afterwards.
  static void BeginPass();
  static UiNode& Of(const UiRect& rect);

  // Works out its size and place, and no more of the tree than those depend on.
  static UiNode& Resolved(const UiRect& rect);

  Object& Owner() const { return rect.Owner(); }

  Rect LocalRect() const { return {-rect.pivot * size, (1.f - rect.pivot) * size}; }

  // Those that are active and are staying.
  std::span<UiNode* const> Children();

  void PlaceAsRoot();
  void PlaceChildren();

  // What it asks of a layout.
  bool HasOwnSize(int axis) const { return rect.sizeDelta[axis] > 0; }

  float Width(Need need);
  float Height(float width, Need need);
  float Limited(int axis, float length) const;

  bool KeepsToAnchors() const { return IsOn(parts.item) && parts.item->ignored; }

  float Growth() const { return IsOn(parts.item) ? parts.item->grow : 0; }

  // Gives it its place in a layout, by its bottom left corner.
  void Settle(Vec2 corner) { pivotPlace = corner + rect.pivot * size + rect.anchoredPosition; }

 private:
  struct Measure {
    float width = -1;
    float height = -1;
    float heightAt = 0;  // the width that height was taken at
  };

  void FindParts();
  bool HasLayout() const;
  float ContentWidth(Need need);
  float ContentHeight(float width, Need need);
  void Anchor(Vec2 parentSize);
  void Follow(const UiNode& parent);

  std::vector<UiNode*> children;
  std::array<Measure, 3> measures;
  std::vector<Ref<Component>> knownComponents;
  uint64_t pass = 0;
  bool childrenListed = false;

  static inline uint64_t currentPass = 1;
};

// The two kinds of layout. Heights are asked for at a width, because text wraps.
float ContentWidth(const StackLayout& layout, UiNode& node, UiNode::Need need);
float ContentHeight(const StackLayout& layout, UiNode& node, float width, UiNode::Need need);
void Arrange(const StackLayout& layout, UiNode& node);
float ContentWidth(const GridLayout& grid, UiNode& node, UiNode::Need need);
float ContentHeight(const GridLayout& grid, UiNode& node, float width, UiNode::Need need);
void Arrange(const GridLayout& grid, UiNode& node);

}  // namespace qv
