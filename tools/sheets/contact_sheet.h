#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/texture.h"

namespace qv {

// Pictures in rows of four, read like a page.
class ContactSheet {
 public:
  explicit ContactSheet(IVec2 cell = {640, 360}) : cell(cell) {}

  // A picture too large for a cell is reduced by a whole factor.
  void Add(const Bitmap& picture);

  // The game as it stands.
  void AddShot();

  // Throws if it cannot.
  void Write(const std::filesystem::path& png) const;

 private:
  IVec2 cell;
  std::vector<Bitmap> pictures;
};

}  // namespace qv
