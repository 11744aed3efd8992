#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "content/cars/modeller/outline.h"
#include "engine/render/mesh_builder.h"

namespace qv {

// How a flat drawing is laid onto a skin.
struct Projection {
  Vec3 across;  // a position's coordinates in the drawing are its dot products with these, plus `shift`
  Vec3 up;
  Vec2 shift;
  Vec3 outwards;              // towards the draughtsman
  float nearest = -INFINITY;  // what is not this far outwards is not reached

  // Draws in the skin's own chart instead, and works along its normals.
  static Projection Chart() { return {}; }

  bool IsChart() const { return outwards == Vec3(); }
};

// The right half of a body shell, as convex faces that can be cut along any outline. Cuts leave no cracks and keep the
// normals of the uncut surface, so reflections run across them undisturbed.
class Skin {
 public:
  struct Spot {
    Vec3 position;
    Vec3 normal;
  };

  int AddPoint(Vec3 position, Vec2 chart);

  // Faces of one `band` are shaded as one curved surface. A quad that is warped by more than `tolerance` is halved.
  void AddQuad(const std::array<int, 4>& corners, int band, const Surface& surface, float tolerance);

  // Call once, after the last quad.
  void Shade();

  // Sinks what is inside the outline by `depth`, or raises it by a negative one, and walls the step.
  void Inlay(const Projection& projection, const Outline& outline, const Surface& surface, float depth,
             const Surface& wall);

  void Pierce(const Projection& projection, const Outline& outline);

  // A copy of what is inside the outline, floating `lift` above it.
  Skin Overlay(const Projection& projection, const Outline& outline, const Surface& surface, float lift) const;

  // The inside of all that is not `window`, `thickness` behind it.
  Skin Lining(const Surface& window, const Surface& surface, float thickness) const;

  std::optional<Spot> Find(const Projection& projection, Vec2 drawn) const;

  void AppendTo(MeshBuilder& mesh) const;

 private:
  struct Point {
    Vec3 position;
    Vec2 chart;
  };

  struct Corner {
    int point;
    Vec3 normal;
  };

  struct Face {
    std::vector<Corner> corners;
    Surface surface;
    Vec3 normal;  // zero for a wall, which no drawing reaches
    int band = 0;
  };

  Vec3 AreaNormal(const std::vector<Corner>& corners) const;
  Vec2 Drawn(const Projection& projection, int point) const;
  bool Reaches(const Projection& projection, const Face& face, const Rect& area) const;
  std::vector<size_t> Cut(const Projection& projection, const Outline& outline);
  bool Split(size_t face, const Projection& projection, Vec2 from, Vec2 to);
  Corner Divide(const Corner& from, const Corner& to, float share);
  std::vector<Corner> Mended(const Face& face) const;
  void AddEdge(const Corner& from, const Corner& to, std::vector<Corner>& corners) const;
  void AddWall(int from, int to, int sunkFrom, int sunkTo, const Surface& surface);
  void Inflate(float distance);

  std::vector<Point> points;
  std::vector<Face> faces;
  std::unordered_map<uint64_t, int> divisions;  // the point that was put between two others
};

}  // namespace qv
