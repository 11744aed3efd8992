/*
 * Shrinks pictures to fit a cell as they are added, then pastes them four to a row onto one PNG.
 */
#include "contact_sheet.h"

#include <fmt/core.h>

#include "engine/host/offscreen.h"

namespace qv {
namespace {

constexpr int kColumns = 4;
constexpr int kGutter = 4;  // pixels
constexpr Color kPaper = Color::Hex(0x59606C);

// The mean of a square of pixels, as they look on the paper.
Color MeanOnPaper(const Bitmap& picture, IVec2 corner, int side) {
  Color mean = kPaper;
  for (int i = 0; i < side * side; ++i) {
    const Color color = picture.At(corner + IVec2(i % side, i / side));
    // Each colour is first laid over the paper by its alpha. The weight 1/(i + 1) makes a running
    // mean: 2, 4, 9 give 2, 3, 5, and the first wipes out the starting value.
    mean = Lerp(mean, Lerp(kPaper, color.WithAlpha(1), color.a), 1 / float(i + 1));
  }
  return mean;
}

}  // namespace

void ContactSheet::Add(const Bitmap& picture) {
  const IVec2 cells = (picture.Size() + cell - 1) / cell;
  // One whole factor keeps the proportions: 1280x720 in a 512x256 cell gives 3 and becomes
  // 426x240.
  const int factor = std::max(cells.x, cells.y);
  Bitmap& reduced = pictures.emplace_back(picture.Size() / factor);
  for (IVec2 pixel{0}; pixel.y < reduced.Size().y; ++pixel.y) {
    for (pixel.x = 0; pixel.x < reduced.Size().x; ++pixel.x) {
      reduced.Set(pixel, MeanOnPaper(picture, pixel * factor, factor));
    }
  }
}

void ContactSheet::AddShot() { Add(Offscreen::Photograph()); }

void ContactSheet::Write(const std::filesystem::path& png) const {
  const int count = int(pictures.size()), rows = (count + kColumns - 1) / kColumns;
  const IVec2 pitch = cell + kGutter;
  Bitmap sheet(pitch * IVec2(kColumns, rows), kPaper);
  for (int i = 0; i < count; ++i) {
    const Bitmap& picture = pictures[i];
    // Rows count down from the highest y, so of five pictures the first lies in row 1 and the
    // fifth in row 0, each centred in its pitch.
    const IVec2 corner = pitch * IVec2(i % kColumns, rows - 1 - i / kColumns) + (pitch - picture.Size()) / 2;
    for (IVec2 pixel{0}; pixel.y < picture.Size().y; ++pixel.y) {
      for (pixel.x = 0; pixel.x < picture.Size().x; ++pixel.x) sheet.Set(corner + pixel, picture.At(pixel));
    }
  }
  if (!sheet.WritePng(png)) throw std::runtime_error(png.string() + " cannot be written");
  fmt::print("{}\n", png.string());
}

}  // namespace qv
