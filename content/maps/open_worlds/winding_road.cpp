/*
 * Turns a list of points into a road. The constructor samples a spline into `line`, a row of
 * stations, and the rest is worked out from these. Lay walks them in runs and has Band stretch a
 * cross-section over each, first for tarmac and verges and then, through Paint, for the stripes.
 * Band takes its points from PoseAt, which asks `heightAt` for each one, so the road follows the
 * surface across as well as along.
 */
#include "content/maps/open_worlds/winding_road.h"

#include "content/scenery/shapes.h"

namespace qv {
namespace {

constexpr float kStationSpacing = 6;  // metres, about
constexpr int kStationsInRun = 8;     // laid in one piece
constexpr float kVergeWidth = 4.5f, kVergeDrop = 0.65f;
constexpr float kKerbedBend = 9;                    // degrees over two stations
constexpr int kRespawnEvery = 12, kCoinEvery = 30;  // stations
constexpr int kUnpaintedEnds = 2;                   // stations

// The uniform cubic B-spline, which bends more evenly than a curve that meets every point.
Vec2 Spline(const std::array<Vec2, 4>& p, float t) {
  // At t = 0 the weights are 1, 4, 1 and 0 sixths, so the curve meets p[1] only if that is midway
  // between its neighbours.
  const float u = 1 - t;
  return (p[0] * u * u * u + p[1] * (4 - 3 * t * t * (1 + u)) + p[2] * (4 - 3 * u * u * (1 + t)) + p[3] * t * t * t) /
         6.f;
}

}  // namespace

WindingRoad::WindingRoad(const std::vector<Vec2>& through, Terrain::Relief heightAt)
    : heightAt(std::move(heightAt)), isRing(through.front() == through.back()) {
  const int last = int(through.size()) - 1;
  const auto point = [&](int i) {
    if (isRing) return through[(i + last) % last];
    // An open road gets an imagined point beyond each end, mirrored in it, which makes the curve
    // begin and end exactly at the given ends. This needs at least two points.
    return i < 0 ? 2.f * through[0] - through[1] : i > last ? 2.f * through[last] - through[last - 1] : through[i];
  };
  for (int span = 0; span < last; ++span) {
    const std::array controls{point(span - 1), point(span), point(span + 1), point(span + 2)};
    const int steps = std::max(2, RoundToInt(glm::distance(controls[1], controls[2]) / kStationSpacing));
    for (int step = 0; step < steps; ++step) line.push_back(Spline(controls, float(step) / float(steps)));
  }
  line.push_back(isRing ? line.front() : through.back());
}

float WindingRoad::DistanceTo(Vec2 place) const {
  float nearest = INFINITY;
  for (size_t i = 0; i < line.size();) {
    const float distance = glm::distance(place, line[i]);
    nearest = std::min(nearest, distance);
    // Stations are taken to be at most 12 m apart. With 100 m to this one and 40 to the nearest so
    // far, the next 5 cannot be nearer than 40.
    i += 1 + size_t((distance - nearest) / (2 * kStationSpacing));  // none of those skipped can be nearer
  }
  return nearest;
}

void WindingRoad::Lay(WorldPlan& plan, float lift, Color verge) const {
  const std::vector<Vec2> section{{-kHalfWidth - kVergeWidth, -kVergeDrop},
                                  {-kHalfWidth, lift},
                                  {0, lift},
                                  {kHalfWidth, lift},
                                  {kHalfWidth + kVergeWidth, -kVergeDrop}};
  for (int from = 0; from + 1 < Stations(); from += kStationsInRun) {
    // Runs share their border station, so no gap opens between them.
    const int to = std::min(from + kStationsInRun, Stations() - 1);
    Scenery& chunk = plan.ChunkAt(PoseAt(from).position);
    Band(chunk.ground, from, to, section,
         [&](int, int strip) { return strip % 3 ? Kit::Matte(0x565A66) : Surface{verge}; });
    Band(chunk.floor, from, to, section, [](int, int) { return Surface{}; });
    for (int station = from; station < to; ++station) {
      // Open ends stay bare where they meet another road. At a lift of 0.01 their paint would lie
      // at 0.05, level with the tarmac of a ring laid at 0.05.
      if (isRing || (station >= kUnpaintedEnds && station + 1 < Stations() - kUnpaintedEnds))
        Paint(chunk.detail, station, lift + 0.04f);
    }
  }
  for (int station = 3; station < Stations(); station += kRespawnEvery)
    plan.places.respawnPoints.push_back(PoseAt(station, 3));
  for (int station = 18; station < Stations(); station += kCoinEvery) plan.AddCoin(PoseAt(station).position);
}

Pose WindingRoad::PoseAt(int station, float offset) const {
  const Vec2 heading = HeadingAt(station), place = Station(station) + Vec2(heading.y, -heading.x) * offset;
  return {{place.x, heightAt(place), place.y}, LookRotation({heading.x, 0, heading.y})};
}

float WindingRoad::BendAt(int station) const {
  // On an open road this needs a station on both sides, since the heading beyond an end would
  // normalise a zero vector. The unpainted ends see to that.
  const Vec2 before = HeadingAt(station - 1), after = HeadingAt(station + 1);
  return Degrees(std::asin(before.y * after.x - before.x * after.y));
}

Vec2 WindingRoad::HeadingAt(int station) const { return glm::normalize(Station(station + 1) - Station(station - 1)); }

Vec2 WindingRoad::Station(int station) const {
  const int last = Stations() - 1;
  // A ring's last station repeats its first, so the count wraps at `last`: station -1 is line[last
  // - 1], not the duplicate.
  return line[isRing ? (station + last) % last : std::clamp(station, 0, last)];
}

void WindingRoad::Band(MeshBuilder& mesh, int from, int to, const std::vector<Vec2>& section,
                       const MeshBuilder::SurfaceOfCell& surfaceOf) const {
  MeshBuilder::Rows rows;
  for (int station = from; station <= to; ++station) {
    auto& row = rows.emplace_back();
    for (Vec2 point : section) row.push_back(PoseAt(station, point.x).position + kUp * point.y);
  }
  mesh.Grid(rows, surfaceOf);
}

void WindingRoad::Paint(MeshBuilder& mesh, int station, float lift) const {
  const auto stripe = [&](float offset, float width, const Surface& paint) {
    Band(mesh, station, station + 1, {{offset - width / 2, lift}, {offset + width / 2, lift}},
         [&](int, int) { return paint; });
  };
  // Odd spans only, which makes the middle line dashed.
  if (station % 2) stripe(0, 0.2f, Kit::kWhitePaint);
  const bool kerbed = std::abs(BendAt(station)) > kKerbedBend;
  for (float side : {-1.f, 1.f}) {
    stripe(side * (kHalfWidth - 0.5f), kerbed ? 1 : 0.2f,
           kerbed && station % 2 ? Kit::Matte(0xDD3B30) : Kit::kWhitePaint);
  }
}

}  // namespace qv
