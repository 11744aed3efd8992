#include <memory_resource>

#include "engine/ui/ui_node.h"

namespace qv {
namespace {

using Need = UiNode::Need;

// One working-out of a stack's children.
class Stack {
 public:
  Stack(const StackLayout& layout, UiNode& node) : layout(layout), along(layout.axis == Axis::Horizontal ? 0 : 1) {
    slots.reserve(node.Children().size());
    for (UiNode* child : node.Children()) {
      if (!child->KeepsToAnchors()) slots.push_back({child});
    }
    overhead = layout.padding.Total();
    if (!slots.empty()) overhead[along] += layout.gap * float(slots.size() - 1);
  }

  float Ask(int axis, Need need) const { return overhead[axis] + (axis == along ? AskAlong(need) : AskAcross(need)); }

  // Widths must be fitted before heights are asked for or fitted.
  void Fit(int axis, float length) {
    const float room = std::max(length - overhead[axis], 0.f);
    if (axis == along) {
      Grow(room - GiveWay(room));
    } else {
      FitAcross(room);
    }
  }

  void Settle(Vec2 size) const {
    const int across = 1 - along;
    const Vec2 room = size - overhead;
    float spare = room[along];
    for (const Slot& slot : slots) spare -= slot.size[along];

    Vec2 inset;  // rightwards and downwards
    inset[along] = spare * ShareBefore(layout.along);
    for (const Slot& slot : slots) {
      inset[across] = (room[across] - slot.size[across]) * ShareBefore(layout.across);
      slot.node->size = slot.size;
      slot.node->Settle({layout.padding.left + inset.x, size.y - layout.padding.top - inset.y - slot.size.y});
      inset[along] += slot.size[along] + layout.gap;
    }
  }

 private:
  struct Slot {
    UiNode* node;
    Vec2 size;
    bool growing = false;

    float Ask(int axis, Need need) const { return axis == 0 ? node->Width(need) : node->Height(size.x, need); }
  };

  // Long enough for each child that grows to find what it asks for in its share.
  float AskAlong(Need need) const {
    float fixed = 0, shares = 0, perShare = 0;
    for (const Slot& slot : slots) {
      const float growth = slot.node->Growth();
      if (growth > 0) {
        shares += growth;
        perShare = std::max(perShare, slot.Ask(along, need) / growth);
      } else {
        fixed += slot.Ask(along, need);
      }
    }
    return fixed + shares * perShare;
  }

  float AskAcross(Need need) const {
    float largest = 0;
    for (const Slot& slot : slots) largest = std::max(largest, slot.Ask(1 - along, need));
    return largest;
  }

  void FitAcross(float room) {
    const int axis = 1 - along;
    for (Slot& slot : slots) {
      float length = slot.Ask(axis, Need::Preferred);
      if (layout.stretch && !slot.node->HasOwnSize(axis)) {
        length = room;
      } else if (length > room) {
        length = std::max(room, slot.Ask(axis, Need::Bare));
      }
      slot.size[axis] = slot.node->Limited(axis, length);
    }
  }

  // A child that grows is owed no more than it can just do with, and nothing for the size it would like.
  float Claim(const Slot& slot, Need need) const {
    if (slot.node->Growth() <= 0) return slot.Ask(along, need);
    if (slot.node->HasOwnSize(along)) return slot.node->Limited(along, 0);
    return slot.Ask(along, std::max(need, Need::Least));
  }

  float Claims(Need need) const {
    float total = 0;
    for (const Slot& slot : slots) total += Claim(slot, need);
    return total;
  }

  // Gives each child its claim, cut down evenly if there is too little room: first as far as its text stays whole, and
  // only then beyond. Returns the room that those which do not grow have taken.
  float GiveWay(float room) {
    Need upper = Need::Preferred, lower = Need::Preferred;
    while (lower != Need::Bare && Claims(lower) > room) upper = std::exchange(lower, Need(int(lower) + 1));
    const float share = upper == lower ? 0 : InverseLerp(Claims(lower), Claims(upper), room);

    float taken = 0;
    for (Slot& slot : slots) {
      slot.size[along] = Lerp(Claim(slot, lower), Claim(slot, upper), share);
      slot.growing = slot.node->Growth() > 0;
      if (!slot.growing) taken += slot.size[along];
    }
    return taken;
  }

  // A child whose share is less than its claim, or more than its limit, takes that instead, and the rest share again.
  void Grow(float room) {
    const auto share = [&](const Slot& slot) {
      float shares = 0;
      for (const Slot& other : slots) shares += other.growing ? other.node->Growth() : 0;
      return room * slot.node->Growth() / shares;
    };
    const auto allowed = [&](const Slot& slot) {
      return slot.node->Limited(along, std::max(share(slot), slot.size[along]));
    };
    const auto bound = [&](const Slot& slot) { return slot.growing && allowed(slot) != share(slot); };

    for (auto slot = slots.end(); (slot = std::ranges::find_if(slots, bound)) != slots.end();) {
      slot->size[along] = allowed(*slot);
      slot->growing = false;
      room -= slot->size[along];
    }
    for (Slot& slot : slots) {
      if (slot.growing) slot.size[along] = share(slot);
    }
  }

  const StackLayout& layout;
  const int along;
  Vec2 overhead;  // padding and gaps
  std::array<std::byte, 64 * sizeof(Slot)> storage;
  std::pmr::monotonic_buffer_resource memory{storage.data(), storage.size()};
  std::pmr::vector<Slot> slots{&memory};
};

}  // namespace

float ContentWidth(const StackLayout& layout, UiNode& node, Need need) { return Stack(layout, node).Ask(0, need); }

float ContentHeight(const StackLayout& layout, UiNode& node, float width, Need need) {
  Stack stack(layout, node);
  stack.Fit(0, width);
  return stack.Ask(1, need);
}

void Arrange(const StackLayout& layout, UiNode& node) {
  Stack stack(layout, node);
  stack.Fit(0, node.size.x);
  stack.Fit(1, node.size.y);
  stack.Settle(node.size);
}

}  // namespace qv
