/*
 * Lays children out in equal cells, row by row from the top left, and tells how much room such a
 * grid wants. Children that keep to their anchors are neither counted nor placed. A positive
 * cellSize fixes the length on its axis; otherwise measuring takes the largest child, while
 * arranging divides the room there is.
 */
#include "engine/ui/ui_node.h"

namespace qv {
namespace {

IVec2 CellCounts(const GridLayout& grid, UiNode& node) {
  const int count = int(std::ranges::count_if(node.Children(), std::not_fn(&UiNode::KeepsToAnchors)));
  const int columns = std::max(grid.columns, 1);
  // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3. The columns count in full
  // even when there are fewer children.
  return {columns, (count + columns - 1) / columns};
}

float Overhead(const GridLayout& grid, int axis, int cells) {
  return grid.padding.Total()[axis] + grid.gap[axis] * float(std::max(cells - 1, 0));
}

float CellLength(const GridLayout& grid, UiNode& node, int axis, float length) {
  if (grid.cellSize[axis] > 0) return grid.cellSize[axis];
  // An empty grid has no rows, and at least one is assumed to avoid dividing by zero.
  const int cells = std::max(CellCounts(grid, node)[axis], 1);
  // A length of 340 with 20 of padding and two gaps of 10 leaves 300, so 100 for each of 3 cells.
  return std::max(length - Overhead(grid, axis, cells), 0.f) / float(cells);
}

float ContentLength(const GridLayout& grid, UiNode& node, int axis, auto&& ask) {
  float cell = grid.cellSize[axis];
  if (cell <= 0) {
    for (UiNode* child : node.Children()) cell = std::max(cell, child->KeepsToAnchors() ? 0 : ask(*child));
  }
  const int cells = CellCounts(grid, node)[axis];
  return Overhead(grid, axis, cells) + cell * float(cells);
}

}  // namespace

float ContentWidth(const GridLayout& grid, UiNode& node, UiNode::Need need) {
  return ContentLength(grid, node, 0, [&](UiNode& child) { return child.Width(need); });
}

float ContentHeight(const GridLayout& grid, UiNode& node, float width, UiNode::Need need) {
  // The width is settled first, since a child's height may depend on it.
  const float cellWidth = CellLength(grid, node, 0, width);
  return ContentLength(grid, node, 1, [&](UiNode& child) { return child.Height(cellWidth, need); });
}

void Arrange(const GridLayout& grid, UiNode& node) {
  const int columns = CellCounts(grid, node).x;
  const Vec2 cell(CellLength(grid, node, 0, node.size.x), CellLength(grid, node, 1, node.size.y));
  int index = 0;
  for (UiNode* child : node.Children()) {
    if (child->KeepsToAnchors()) continue;
    // Both are integer operations: in 3 columns, index 4 lands in column 1 of row 1.
    const Vec2 inset = Vec2(index % columns, index / columns) * (cell + grid.gap);
    child->size = cell;
    // Positions count upwards from the bottom left, hence the subtraction from the node's height.
    child->Settle({grid.padding.left + inset.x, node.size.y - grid.padding.top - inset.y - cell.y});
    ++index;
  }
}

}  // namespace qv
