#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace qv {

class RenderTarget;

// A picture in memory: 8-bit sRGB with straight alpha, bottom row first.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(IVec2 size, Color fill = kClear);

  // Asks `colorAt` for the centre of each pixel, with both coordinates 0 to 1.
  static Bitmap Paint(IVec2 size, const std::function<Color(Vec2 uv)>& colorAt);

  IVec2 Size() const { return size; }

  Color At(IVec2 pixel) const;
  void Set(IVec2 pixel, Color color);

  // Half the size, each pixel the mean of the two by two beneath it, weighted by their alpha so that clear pixels lend
  // it no colour. An odd last row or column is left out, and no side falls below one.
  Bitmap Halved() const;

  uint8_t* Bytes() { return bytes.data(); }

  const uint8_t* Bytes() const { return bytes.data(); }

  [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

 private:
  IVec2 size;
  std::vector<uint8_t> bytes;
};

struct Sampling {
  bool repeat = false;
  bool mipmaps = true;
  bool mayWait = false;  // dear to paint: it may stay clear for a few frames, so that a frame paints few such
};

// A picture for drawing with. Nothing is painted or uploaded until it is first drawn, so a game that is not drawn pays
// nothing for its textures and needs no GL context.
class Texture {
 public:
  static std::shared_ptr<Texture> Of(Bitmap bitmap, Sampling sampling = {});
  static std::shared_ptr<Texture> Painted(IVec2 size, std::function<Bitmap()> paint, Sampling sampling = {});

  // A picture for the interface, painted only as large as it is drawn (see DrawnAt), never above `size`, and painted
  // again should it come to be drawn larger. Drawn close to a texel a pixel, it needs no mipmaps and has none.
  static std::shared_ptr<Texture> PaintedToFit(IVec2 size, std::function<Bitmap(IVec2 pixels)> paint,
                                               Sampling sampling = {});

  // One that a camera or a whole frame is drawn into.
  static std::shared_ptr<Texture> Target(IVec2 size);

  ~Texture();

  // Its proportions, and the pixels it has when painted in full.
  IVec2 Size() const;

  // The pixels that it has now, or will have once it is uploaded.
  IVec2 Resolution() const;

  // Tells one painted to fit how many pixels its whole picture is about to cover. Others take no notice.
  void DrawnAt(Vec2 pixels);

  // Starts a frame's allowance for painting the textures that may wait.
  static void NewFrame();

  // For the engine's own passes, with the GL context current.
  void Bind(int unit);
  RenderTarget& AsTarget();
  Bitmap ReadBack();

 private:
  struct State;

  explicit Texture(std::unique_ptr<State> state);

  std::unique_ptr<State> state;
};

}  // namespace qv
