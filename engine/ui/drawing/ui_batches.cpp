/*
 * Collects convex polygons into pieces and sorts the pieces into batches that can each be drawn in
 * one call. Polygons added in a row with an equal brush form one piece, whose bounding area
 * decides which batch takes it. The last piece reaches a batch only through EndPiece, so that must
 * run before the batches are read.
 */
#include "engine/ui/drawing/ui_batches.h"

namespace qv {

void UiBatches::Clear() {
  vertices.clear();
  used = 0;
}

void UiBatches::Add(const Brush& brush, std::span<const UiVertex> corners) {
  if (corners.size() < 3) return;
  if (brush != pieceBrush) EndPiece();
  if (pieceIndices.empty()) pieceArea = {corners[0].position, corners[0].position};
  pieceBrush = brush;

  const auto first = uint32_t(vertices.size());
  // A fan around the first corner: four corners at first = 8 give 8, 9, 10 and 8, 10, 11.
  for (uint32_t i = 2; i < corners.size(); ++i) {
    pieceIndices.insert(pieceIndices.end(), {first, first + i - 1, first + i});
  }
  for (const UiVertex& corner : corners) {
    pieceArea = {glm::min(pieceArea.min, corner.position), glm::max(pieceArea.max, corner.position)};
    vertices.push_back(corner);
  }
}

void UiBatches::EndPiece() {
  if (pieceIndices.empty()) return;
  Batch& batch = BatchFor(pieceBrush, pieceArea);
  batch.indices.insert(batch.indices.end(), pieceIndices.begin(), pieceIndices.end());
  batch.areas.push_back(pieceArea);
  pieceIndices.clear();
}

UiBatches::Batch& UiBatches::BatchFor(const Brush& brush, const Rect& area) {
  Batch* earliest = nullptr;
  // Goes from the newest batch backwards and stops at an overlap, as joining anything earlier
  // would put this piece beneath what it should cover. The brush is compared first, because an
  // overlapped batch of the same brush can still take the piece at its end.
  for (size_t i = used; i-- > 0;) {
    if (batches[i].brush == brush) earliest = &batches[i];
    if (std::ranges::any_of(batches[i].areas, [&](const Rect& other) { return area.Overlaps(other); })) break;
  }
  if (earliest) return *earliest;

  if (used == batches.size()) batches.emplace_back();
  Batch& fresh = batches[used++];
  fresh.brush = brush;
  fresh.indices.clear();
  fresh.areas.clear();
  return fresh;
}

}  // namespace qv
