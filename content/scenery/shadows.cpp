/*
 * Makes flat shadows as one mesh, a convex polygon to each caster. Each corner slides along the
 * sun's direction to the ground, Hull wraps the points, Cut trims the polygon to the ground's
 * area, and a fan of triangles fills it.
 */
#include "content/scenery/shadows.h"

namespace qv::Kit {
namespace {

using Outline = std::vector<Vec2>;

constexpr float kLongestShadow = 1.2f;  // in heights: a low sun would put a whole street in the dark
constexpr float kLift = 0.03f;
constexpr float kOpacity = 0.3f;  // in full sun

// Clockwise, seen from above.
Outline Hull(Outline points) {
  // Needs at least one point. Sorted points are walked forwards for one side of the hull and
  // backwards for the other.
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  Outline hull;
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (Vec2 point : points) {
      while (hull.size() >= start + 2) {
        const Vec2 edge = hull.back() - hull[hull.size() - 2], next = point - hull.back();
        // Points in line with their neighbours, and duplicates, give 0 and are dropped.
        if (edge.x * next.y - edge.y * next.x < 0) break;
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of each half is the first of the other.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// Keeps the part where `sign` × (coordinate - `limit`) is not positive.
Outline Cut(const Outline& outline, int axis, float limit, float sign) {
  Outline kept;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const float beyondA = sign * (a[axis] - limit), beyondB = sign * (b[axis] - limit);
    if (beyondA <= 0) kept.push_back(a);
    // From 2 to 6 with a limit of 5, the distances are -3 and 1, so the crossing lies at 3/4,
    // which is 5.
    if (beyondA * beyondB < 0) kept.push_back(Lerp(a, b, beyondA / (beyondA - beyondB)));
  }
  return kept;
}

}  // namespace

MeshBuilder Shadows(std::span<const std::vector<Vec3>> casters, const Atmosphere& air, const ShadedGround& ground) {
  // The shift for each metre of height, away from the sun, which must stand above the horizon.
  Vec2 perMetre = -Vec2(air.towardsSun.x, air.towardsSun.z) / air.towardsSun.y;
  perMetre *= std::min(1.f, kLongestShadow / glm::length(perMetre));
  const Surface shade{air.zenith.Shaded(0.14f).WithAlpha(kOpacity * std::min(air.sunIntensity, 1.f))};

  MeshBuilder mesh;
  for (const std::vector<Vec3>& caster : casters) {
    Outline outline;
    for (Vec3 corner : caster) {
      const Vec2 below{corner.x, corner.z};
      outline.push_back(below + perMetre * std::max(corner.y - ground.heightAt(below), 0.f));
    }
    outline = Hull(std::move(outline));
    for (int axis : {0, 1})
      outline = Cut(Cut(outline, axis, ground.area.min[axis], -1), axis, ground.area.max[axis], 1);
    const auto first = uint32_t(mesh.vertices.size());
    for (Vec2 point : outline)
      mesh.vertices.push_back({{point.x, ground.heightAt(point) + kLift, point.y}, kUp, {}, shade});
    // A fan suits only convex outlines; with fewer than three points left it adds no triangle.
    for (uint32_t i = 2; i < outline.size(); ++i)
      mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
  return mesh;
}

}  // namespace qv::Kit
