/*
 * Turns the few curves and lists that describe a volume into a skin of quads for its right half. A
 * preset supplies the profiles, Read lays a design's values over them, and Build then walks the
 * chart column by column and ring by ring. Plan gives the place of a chart point seen from above,
 * and the levels spread the rings between the foot and the lid. AddLid closes the top with points
 * at LidHeight, the same function on which another hull can stand.
 */
#include "content/cars/modeller/hull.h"

#include "engine/core/json.h"

namespace qv {
namespace {

constexpr float kSunkIntoBase = 0.035f;

// A list read between its entries, along a smooth curve.
float Sample(const std::vector<float>& values, float position) {
  // The last interval also takes a position at the very end, which then reads as t = 1. There must
  // be at least two values, since the ends are extended in a straight line from the outer two.
  const int last = int(values.size()) - 1, index = std::min(int(position), last - 1);
  const auto at = [&](int i) {
    return i < 0 ? 2 * values[0] - values[1] : i > last ? 2 * values[last] - values[last - 1] : values[i];
  };
  const float t = position - float(index);
  // The correction vanishes at t = 0 and t = 1, so the curve passes through the entries
  // themselves. In the crate's bevel, position 2.5 lies between 0 and 0.015: the curvature is
  // 0.045, and the result is 0.0075 - 0.045 / 16, about 0.0047.
  const float curvature = at(index - 1) - at(index) - at(index + 1) + at(index + 2);
  return Lerp(at(index), at(index + 1), t) - curvature * t * (1 - t) / 4;
}

// A number is the same everywhere; a list holds z and value in turn.
void ReadCurve(const Json& json, Curve& curve) {
  // A missing entry keeps the preset's curve; a lone number becomes a single key at z = 0.
  if (!json.Exists()) return;
  const auto numbers = json.IsNumber() ? std::vector{0.f, json.As<float>()} : json.As<std::vector<float>>();
  if (numbers.empty() || numbers.size() % 2) json.Reject("must hold pairs of z and value");
  std::vector<Vec2> keys;
  for (size_t i = 0; i < numbers.size(); i += 2) keys.emplace_back(numbers[i], numbers[i + 1]);
  curve = Curve::Smooth(std::move(keys));
}

// A number scales the profile to end at that value.
void ReadProfile(const Json& json, std::vector<float>& profile) {
  if (json.IsNumber()) {
    // The other rings keep their proportion: a nose of 0.44 on the body's profile, which ends at
    // 0.22, doubles each inset. The last entry is the divisor, so it must not be zero.
    const float scale = json.As<float>() / profile.back();
    for (float& value : profile) value *= scale;
  } else if (json.Exists()) {
    auto values = json.As<std::vector<float>>();
    // One ring position indexes all four lists, and the creases count in the same rings, so the
    // length is fixed by the preset.
    if (values.size() != profile.size()) json.Reject("must have one value for each ring");
    profile = std::move(values);
  }
}

void ReadEnd(const Json& json, Hull::End& end) {
  const Vec2 values = json.Or(Vec2(end.bow, end.round));
  end = {values.x, values.y};
}

// From the middle of an end (0) round its corner (1 to 2): the share of the half width, and the distance behind the
// end.
Vec2 EndPlan(const Hull::End& end, float halfWidth, float along) {
  // With a half width of 0.8 m and a round of 0.28 m the corner starts at a share of 0.65. The
  // floor of 0.2 keeps some of the end in front of a very large corner.
  const float straight = std::max(1 - end.round / halfWidth, 0.2f);
  const auto bowed = [&](float share) { return Vec2(share, end.bow * share * share); };
  if (along <= 1) return bowed(straight * along);
  // Where the tangent of the bowed end, taken at the start of the corner, reaches the full half
  // width. Using it as the middle point lets the corner leave the end without a kink.
  const float corner = end.bow * straight * (2 - straight);
  return Bend(bowed(straight), {1, corner}, {1, corner + end.round}, along - 1);
}

// Chart positions of the columns, with whole numbers falling exactly on the borders between end,
// corner and flank. Counts of 4, 2 and 6 give 23 columns, from 0 to 5.
std::vector<float> Columns(const Hull::Mesh& mesh) {
  const auto [end, halfCorner, flank] = mesh.columns;
  std::vector<float> columns{0};
  float start = 0;
  for (const int count : {end, 2 * halfCorner, flank, 2 * halfCorner, end}) {
    for (int i = 1; i <= count; ++i) columns.push_back(start + float(i) / float(count));
    ++start;
  }
  return columns;
}

// Spans the top ring, whose first and last `across` columns are the front and the rear edge.
void AddLid(Skin& skin, const Hull& hull, const std::vector<int>& ring, const std::vector<Vec2>& plan, int band,
            const Hull::Mesh& mesh) {
  // The front edge runs to the middle of the corner, and the other half of the corner counts as
  // side. That makes the lid a plain grid: with counts of 4, 2 and 6 it is 6 quads across and 10
  // rows long.
  const int across = mesh.columns[0] + mesh.columns[1];
  const int last = int(ring.size()) - 1, rows = last - 2 * across;
  const Vec2 frontCorner = plan[across], rearCorner = plan[last - across];
  std::vector<int> before(ring.begin(), ring.begin() + across + 1);
  for (int row = 1; row <= rows; ++row) {
    const Vec2 edge = plan[across + row];
    // The row's outer point is given by the ring, so its z decides how far the row has come from
    // the front edge to the rear one.
    const float share = InverseLerp(frontCorner.y, rearCorner.y, edge.y);
    std::vector<int> current;
    for (int i = 0; i < across; ++i) {
      const Vec2 front = plan[i], rear = plan[last - i];
      const float x = edge.x * Lerp(front.x / frontCorner.x, rear.x / rearCorner.x, share);
      const float z = Lerp(front.y, rear.y, share);
      // The last row takes the ring's own points, counted back from the tail, so that the lid
      // joins the rear edge without doubled points.
      current.push_back(row == rows ? ring[last - i] : skin.AddPoint({x, hull.LidHeight(x, z), z}, {0, 1}));
    }
    current.push_back(ring[across + row]);
    for (int i = 0; i < across; ++i) {
      skin.AddQuad({before[i], before[i + 1], current[i + 1], current[i]}, band, hull.lidFinish, mesh.tolerance);
    }
    before = std::move(current);
  }
}

}  // namespace

// Sets no span, top or width: a preset does not exist until a design gives it a front ahead of its
// rear.
Hull Hull::Body() {
  return {.crown = {{0, 0.04f}},
          .bottom = {{0, 0.18f}},
          .levels = {0, 0.1f, 0.3f, 0.5f, 0.68f, 0.82f, 0.95f, 1},
          .side = {0.05f, 0.015f, 0.035f, 0.015f, 0, 0.005f, 0.06f, 0.14f},
          .nose = {0.05f, 0.01f, 0.01f, 0, 0.005f, 0.03f, 0.1f, 0.22f},
          .tail = {0.12f, 0.05f, 0, 0.005f, 0.045f, 0.04f, 0.05f, 0.12f},
          .creases = {1, 5}};
}

// Ring 3 is taken as the top of the windscreen and ring 4 as the roof's edge when the inner mirror
// is hung, so a replaced list must keep that meaning.
Hull Hull::Cabin() {
  return {.crown = {{0, 0.035f}},
          .nosePlan = {0.2f, 0.12f},
          .tailPlan = {0.12f, 0.16f},
          .levels = {0, 0.45f, 0.84f, 0.95f, 1},
          .side = {0, 0.06f, 0.135f, 0.175f, 0.24f},
          .nose = {0, 0.33f, 0.67f, 0.8f, 0.92f},
          .tail = {0, 0.33f, 0.67f, 0.8f, 0.92f}};
}

Hull Hull::Crate() {
  const std::vector<float> bevel{0, 0, 0, 0.015f, 0.06f};
  return {.nosePlan = {0, 0.06f},
          .tailPlan = {0, 0.06f},
          .levels = {0, 0.5f, 0.97f, 0.99f, 1},
          .side = bevel,
          .nose = bevel,
          .tail = bevel,
          .creases = {2}};
}

void Hull::Read(const Json& json) {
  const Vec2 span = json["span"].Or(Vec2(rear, front));
  // The span is written rear first.
  rear = span.x;
  front = span.y;
  ReadCurve(json["top"], top);
  ReadCurve(json["crown"], crown);
  ReadCurve(json["bottom"], bottom);
  ReadCurve(json["width"], width);
  ReadEnd(json["nosePlan"], nosePlan);
  ReadEnd(json["tailPlan"], tailPlan);
  ReadProfile(json["levels"], levels);
  ReadProfile(json["side"], side);
  ReadProfile(json["nose"], nose);
  ReadProfile(json["tail"], tail);
  json["creases"].Read(creases);
  // Colours the lid too, so the lid's own finish has to be read afterwards to win.
  if (json["finish"].Exists()) finish = lidFinish = Finish::Named(json["finish"]);
  if (json["lid"].Exists()) lidFinish = Finish::Named(json["lid"]);
}

float Hull::LidHeight(float x, float z) const {
  // Measured against the half width at the last ring, and held at 1 beyond it.
  const float share = std::min(std::abs(x) / (width(z) - side.back()), 1.f);
  // A sunken bonnet rises to its wings, and levels out there.
  const float rise = crown(z);
  // A crown of 0.04 still adds 0.03 halfway out. A negative one keeps its full depth to a share of
  // 0.3 and is gone at 0.9.
  return top(z) + rise * (rise > 0 ? 1 - share * share : 1 - SmoothStep(0.3f, 0.9f, share));
}

Vec2 Hull::Plan(float along, float ring) const {
  const float inset = Sample(side, ring);
  const auto atNose = [&](float position) {
    // EndPlan counts distance behind the end, which at the nose means towards smaller z, hence the
    // flipped sign.
    return EndPlan(nosePlan, width(front), position) * Vec2(1, -1) + Vec2(0, front - Sample(nose, ring));
  };
  const auto atTail = [&](float position) {
    return EndPlan(tailPlan, width(rear), position) + Vec2(0, rear + Sample(tail, ring));
  };
  // The tail is read backwards from 5, so that both ends share one plan and the flank runs between
  // their corners.
  const Vec2 plan = along <= 2   ? atNose(along)
                    : along >= 3 ? atTail(kChartEnd - along)
                                 : Lerp(atNose(2), atTail(2), along - 2);
  // The share becomes metres only here, with the width at the point's own z, so the sides follow
  // the width curve along the flank.
  return {plan.x * (width(plan.y) - inset), plan.y};
}

Skin Hull::Build(const Mesh& mesh, const Hull* base) const {
  const std::vector<float> columns = Columns(mesh);
  std::vector<Vec2> lidPlan, heights;
  for (const float along : columns) {
    const Vec2 low = Plan(along, 0), high = lidPlan.emplace_back(Plan(along, mesh.rings.back()));
    // A hull on a base follows that one's lid and dips 3.5 cm below it, so that no gap shows at
    // the joint.
    heights.emplace_back(base ? base->LidHeight(low.x, low.y) - kSunkIntoBase : bottom(low.y),
                         LidHeight(high.x, high.y));
  }
  const auto bandAbove = [&](float ring) {
    // Counts the creases at or below a ring. With creases at 1 and 5, ring 0.5 gives band 0, ring
    // 3 gives 1 and ring 5 gives 2, so the band changes at the crease itself.
    return int(std::ranges::count_if(creases, [&](int crease) { return float(crease) <= ring; }));
  };

  Skin skin;
  std::vector<int> below;
  for (size_t row = 0; row < mesh.rings.size(); ++row) {
    const float level = Sample(levels, mesh.rings[row]);
    std::vector<int> ring;
    for (size_t i = 0; i < columns.size(); ++i) {
      const Vec2 plan = Plan(columns[i], mesh.rings[row]);
      ring.push_back(skin.AddPoint({plan.x, Lerp(heights[i].x, heights[i].y, level), plan.y}, {columns[i], level}));
    }
    // Nothing is below the first ring, so this loop starts work with the second.
    for (size_t i = 1; i < below.size(); ++i) {
      skin.AddQuad({below[i - 1], below[i], ring[i], ring[i - 1]}, bandAbove(mesh.rings[row - 1]), finish,
                   mesh.tolerance);
    }
    below = std::move(ring);
  }
  // The last ring is now in `below`, and lidPlan holds the same columns in the same order, as
  // AddLid needs.
  AddLid(skin, *this, below, lidPlan, bandAbove(mesh.rings.back()), mesh);
  skin.Shade();
  return skin;
}

}  // namespace qv
