/*
 * Gathers coloured strokes during a frame and draws them through the shared quad batch, after the
 * other blended things. Boxes and spheres are broken down into single lines, and all of them end
 * in one shared list.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/clock.h"
#include "engine/host/application.h"
#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"

namespace qv::DebugLines {
namespace {

constexpr float kWidthPerMetre = 0.004f;  // of distance: about two pixels
constexpr int kCircleSides = 16;

class Sketch : public Drawable {
 public:
  Sketch() { SetInWorld(true); }

  void Add(Vec3 from, Vec3 to, Color color) {
    // The first stroke of a new frame throws out those of the frame before.
    if (std::exchange(frame, Clock::FrameNumber()) != Clock::FrameNumber()) strokes.clear();
    strokes.push_back({from, to, color});
  }

  // Old strokes linger until the next Add, so empty bounds keep them from showing in a frame that
  // asked for none.
  Bounds BoundsIn(const View& view) const override { return frame == Clock::FrameNumber() ? view.Reach() : Bounds{}; }

  int DrawOrder() const override { return kOverAllElse; }

  void Draw(const View& view) override {
    for (const Stroke& stroke : strokes) {
      const Vec3 from = view.Relative(stroke.from), to = view.Relative(stroke.to);
      // Both ends are relative to the eye, so half the length of their sum is the distance to the
      // stroke's middle: 10 m away, it is 0.04 wide.
      QuadBatch::Shared().AddStreak(from, to, glm::length(from + to) / 2 * kWidthPerMetre, stroke.color);
    }
    QuadBatch::Shared().Draw(ink);
  }

 private:
  struct Stroke {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  std::vector<Stroke> strokes;
  long frame = 0;
  Material ink{.shading = Shading::Unlit, .texture = Texture::Of(Bitmap(IVec2(1), kWhite)), .fogged = false};
};

}  // namespace

void Line(Vec3 from, Vec3 to, Color color) {
  if (App().development) Service<Sketch>().Add(from, to, color);
}

void Box(Vec3 centre, Vec3 size, Color color) {
  if (!App().development) return;
  // Each axis takes the four edges that run along it, placed by the signs of the other two: twelve
  // in all.
  for (const auto& [along, a, b] :
       {std::array{kRight, kUp, kForward}, {kUp, kForward, kRight}, {kForward, kRight, kUp}}) {
    for (const Vec3& edge : {a + b, a - b, b - a, -a - b}) {
      Line(centre + (edge - along) * size / 2.f, centre + (edge + along) * size / 2.f, color);
    }
  }
}

void Sphere(Vec3 centre, float radius, Color color) {
  // Three circles, one around each axis, each closed by 16 turns of 22.5 degrees.
  for (const auto& [axis, spoke] : {std::pair{kUp, kRight}, {kRight, kForward}, {kForward, kUp}}) {
    const Quat step = AngleAxis(360.f / kCircleSides, axis);
    Vec3 point = spoke * radius;
    for (int side = 0; side < kCircleSides; ++side, point = step * point) {
      Line(centre + point, centre + step * point, color);
    }
  }
}

}  // namespace qv::DebugLines
