/*
 * Builds the mesh of a car and the places where other things are fixed to it, at one of three
 * levels of detail. The right half is made first: hulls become skins, which are cut for arches,
 * cockpit and lamps, and then take the features, either cut in or laid on top. The finished skins
 * are gathered and mirrored, and only then come the parts that span the middle. Cockpit derives
 * the space around the driver from the same design, and the cabin is hollowed out to match.
 */
#include "content/cars/modeller/coachwork.h"

#include "content/cars/modeller/shapes.h"

namespace qv {
namespace {

using View = Feature::View;
using Volume = Feature::Volume;

constexpr float kEndReach = 0.85f;  // how far along the car a front or rear view draws
constexpr float kCockpitDepth = 0.4f;
constexpr float kSeenHeadroom = 0.5f;    // above the ledge
constexpr float kFarLampHeight = 0.17f;  // a thinner lamp would be lost between distant pixels

// What one level of detail builds with: how finely it divides the hulls and curves, and what it
// leaves out.
struct Fineness {
  Hull::Mesh body, cabin, cargo;
  int cornerSteps;
  int discSides;
  int archSteps;
  float lift;      // between a surface and what is drawn on it
  float smallest;  // features and blocks narrower than this are left out, unless they are lamps
};

// The rows must be in the order of Detail, from the coarsest. The table is static, so a builder
// can keep the reference.
const Fineness& FinenessOf(Detail detail) {
  static const Fineness kLevels[] = {
      {{{0, 5, 7}, {1, 1, 2}, 1}, {{0, 4}, {1, 1, 1}, 1}, {{0, 4}, {1, 1, 1}, 1}, 0, 4, 0, 0.035f, 0.13f},
      {{{0, 2, 5, 6, 7}, {1, 1, 6}, 0.008f},
       {{0, 2, 4}, {2, 1, 3}, 0.008f},
       {{0, 2, 4}, {1, 1, 1}, 1},
       0,
       8,
       6,
       0.008f,
       0.035f},
      {{{0, 1, 2, 3, 4, 5, 5.5f, 6, 6.5f, 7}, {3, 2, 15}, 0.002f},
       {{0, 1, 2, 3, 4}, {3, 1, 6}, 0.004f},
       {{0, 2, 3, 4}, {1, 1, 1}, 1},
       2,
       16,
       16,
       0.003f,
       0}};
  return kLevels[int(detail)];
}

bool IsMainLamp(const Surface& finish) { return finish == Finish::kHead || finish == Finish::kTail; }

// In a full car these parts of the cabin are kept apart from the paint, the glass and the lamps,
// as `cabinTrim`.
bool IsPlainTrim(const Surface& finish) { return !finish.painted && finish != Finish::kGlass && finish.glow == 0; }

// Serves for one Build, which moves the result out. It refers to the design, which must outlive
// it. What goes into `work.mesh` before Mirror is doubled, so anything on the centre line belongs
// in `central`.
class Coachbuilder {
 public:
  Coachbuilder(const CarDesign& design, Detail detail) : design(design), detail(detail), fineness(FinenessOf(detail)) {
    SkinOf(Volume::Body) = design.body.Build(fineness.body);
    SkinOf(Volume::Cabin) = design.cabin.Build(fineness.cabin, &design.body);
    if (design.cargo.Exists()) SkinOf(Volume::Cargo) = design.cargo.Build(fineness.cargo);
    // A copy from before the arches are cut. CutArch looks up points on the flank that lie inside
    // holes already made, and would miss them on the skin itself.
    uncutBody = SkinOf(Volume::Body);
  }

  Coachwork Build() {
    // A far car has no arches, and neither a floor to close them nor door mirrors.
    if (detail != Detail::Far) {
      for (const float axle : design.wheels.axles) CutArch(axle);
      AddDoorMirror();
    }
    if (design.open) OpenRoof();
    if (detail == Detail::Full || design.open) HollowCabin();
    // Comes before the features, so that a head lamp drawn further out than the middle of the lid
    // still takes over the mount.
    if (design.popUpLamp && detail == Detail::Full) AddPopUpLamp(*design.popUpLamp);
    for (const Feature& feature : design.features) Draw(feature);
    DrawDoors();
    // Taken from the cabin only once the features have been cut into it, so that the lining
    // follows its windows.
    if (detail == Detail::Full)
      SkinOf(Volume::Cabin).Lining(Finish::kGlass, Finish::kHeadlining, 0.008f).AppendTo(work.lining);
    AddSkins();
    for (const Block& block : design.blocks) AddBlock(block);
    for (const Vec3& exhaust : design.exhausts) AddExhaust(exhaust);
    Mirror();
    // From here on parts reach across the middle, and would be doubled if they came before Mirror.
    AddFloor();
    work.mounts.frontPlate = AddPlate(View::Front, design.plateHeights.x);
    work.mounts.rearPlate = AddPlate(View::Rear, design.plateHeights.y);
    return std::move(work);
  }

 private:
  // Something already laid on a skin, remembered so that whatever overlaps it later can be raised
  // above it.
  struct Drawing {
    View view;
    Volume volume;
    Rect area;
    int layer;
  };

  Skin& SkinOf(Volume volume) { return skins[size_t(volume)]; }

  Volume VolumeAt(View end) const { return end == View::Rear && design.cargo.Exists() ? Volume::Cargo : Volume::Body; }

  Projection ProjectionOf(View view, Volume volume = Volume::Body, float wrap = 0) const {
    const Hull& hull = volume == Volume::Body ? design.body : volume == Volume::Cabin ? design.cabin : design.cargo;
    switch (view) {
      case View::Side: return {kForward, kUp, {}, kRight};
      case View::Top: return {kRight, kForward, {}, kUp};
      case View::Chart: return Projection::Chart();
      default: break;
    }
    // With a wrap, what lies behind the end is drawn further out: at 0.5, a point at x = 0.8 that
    // is 0.2 behind the nose appears at 0.9. A lamp can so run round the corner without being
    // squeezed.
    const float sign = view == View::Front ? 1 : -1, end = sign * (view == View::Front ? hull.front : hull.rear);
    const Vec3 outwards = glm::normalize(Vec3(wrap, 0, sign));
    // Keeps a figure from landing on surfaces far behind the end, such as the far side of a dip.
    // The cabin stands well back from both ends, so it has no such limit.
    const float nearest = volume == Volume::Cabin ? -INFINITY : (end - kEndReach) * std::abs(outwards.z);
    return {{1, 0, -sign * wrap}, kUp, {wrap * end, 0}, outwards, nearest};
  }

  // Where a point of an end view lies on the body, or on the plane of that end if it misses.
  Skin::Spot SpotOnEnd(View end, Vec2 drawn) {
    const Projection projection = ProjectionOf(end, VolumeAt(end));
    const float z = end == View::Front ? design.body.front : design.Rearmost().rear;
    return SkinOf(VolumeAt(end)).Find(projection, drawn).value_or(Skin::Spot{{drawn, z}, projection.outwards});
  }

  Outline OutlineOf(const Feature& feature) const {
    const std::vector<float>& numbers = feature.figure;
    // A disc is settled before `line` is looked at, so it is always filled.
    if (numbers.size() == 3) return DiscOutline({numbers[0], numbers[1]}, numbers[2], fineness.discSides);
    Outline points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    // A path may have only two points, so this must come before two points are taken for a
    // rectangle.
    if (feature.line > 0) return StrokeOutline(points, feature.line);
    if (points.size() == 2) points = RectangleOutline(points[0], points[1]);
    // A unit of the chart is longer on the flank than it is high.
    const Vec2 unit = feature.view != View::Chart              ? Vec2(1)
                      : points[0].x >= 1.5f && points[0].x < 3 ? Vec2(2, 0.45f)
                                                               : Vec2(0.5f, 0.7f);
    // `round` is a length and must be put into units of the chart: on the flank 0.09 becomes 0.045
    // along and 0.2 up. The first point alone decides which scale holds for the figure.
    return Rounded(points, feature.round / unit, fineness.cornerSteps);
  }

  bool IsWorthDrawing(const Feature& feature, Vec2 size) const {
    // These are drawn at every level, whatever their size, because a car is recognised by them. Of
    // the other lamps a far car keeps only the indicators.
    if (IsMainLamp(feature.finish) || feature.finish == Finish::kGlass) return true;
    if (feature.finish.circuit != Circuit::Always) return detail != Detail::Far || feature.finish == Finish::kIndicator;
    return (feature.line > 0 ? feature.line : std::min(size.x, size.y)) >= fineness.smallest;
  }

  void Draw(const Feature& feature) {
    Outline outline = OutlineOf(feature);
    const Rect area = RectAround(outline);
    if (!IsWorthDrawing(feature, area.Size())) return;
    if (IsMainLamp(feature.finish)) {
      // Done before the lamp is cut in, so the mount lies on the surface as it was.
      NoteLamp(feature, area.Centre());
      if (detail == Detail::Far) {
        // Grows only in height and about the same centre: a strip 0.05 high becomes 0.17 high and
        // keeps its width.
        const Vec2 half = glm::max(area.Size(), Vec2(0, kFarLampHeight)) / 2.f;
        outline = RectangleOutline(area.Centre() - half, area.Centre() + half);
      }
    }
    for (int copy = 0; copy < feature.count; ++copy) {
      Apply(feature, outline);
      for (Vec2& point : outline) point += feature.step;
    }
  }

  void Apply(const Feature& feature, const Outline& outline) {
    Skin& skin = SkinOf(feature.volume);
    Projection projection = ProjectionOf(feature.view, feature.volume, feature.wrap);
    // In a top view distance is height, so this leaves out whatever lies below `above`.
    if (feature.view == View::Top) projection.nearest = feature.above;
    // The middle level cuts only deep recesses, such as one of 0.15; shallower ones are laid on
    // flat.
    const bool deep = std::abs(feature.depth) > 0.1f && detail == Detail::Near;
    // Glass and pillars are always cut into a full car, for what is behind them must show.
    if (deep ||
        (detail == Detail::Full && (feature.depth != 0 || feature.finish == Finish::kGlass || projection.IsChart()))) {
      return skin.Inlay(projection, outline, feature.finish, feature.depth, feature.wall);
    }
    Drawing drawing{feature.view, feature.volume, RectAround(outline), 0};
    // Each overlay goes above the highest that it overlaps, or the two would flicker. In a full
    // car the first is lifted 0.003, the next 0.0045, then 0.006. Rectangles around the figures
    // are compared, so some are raised without touching.
    for (const Drawing& earlier : drawings) {
      if (earlier.view == drawing.view && earlier.volume == drawing.volume && earlier.area.Overlaps(drawing.area)) {
        drawing.layer = std::max(drawing.layer, earlier.layer + 1);
      }
    }
    drawings.push_back(drawing);
    skin.Overlay(projection, outline, feature.finish, fineness.lift * (1 + 0.5f * float(drawing.layer)))
        .AppendTo(work.mesh);
  }

  void NoteLamp(const Feature& feature, Vec2 drawn) {
    const bool head = feature.finish == Finish::kHead;
    Vec3& mount = head ? work.mounts.headLamp : work.mounts.tailLamp;
    const auto spot = SkinOf(feature.volume).Find(ProjectionOf(feature.view, feature.volume, feature.wrap), drawn);
    // The outermost lamp wins: of two at x = 0.5 and 0.7 the second gives the mount, in whichever
    // order they come. Figures in side and chart views don't count, nor does one that misses the
    // skin.
    if (spot && spot->position.x > mount.x && feature.view != View::Side && feature.view != View::Chart)
      mount = spot->position;
  }

  void DrawDoors() {
    if (design.doors.empty()) return;
    const float sill = design.body.bottom(0) + 0.085f;
    const auto shutLine = [&](std::vector<float> path) {
      Draw({.view = View::Side, .figure = std::move(path), .finish = Finish::kSeam, .line = 0.012f});
    };
    // The front edge of the rear arch, with some room. With the axle at -1.3 and the default
    // wheels it is at -0.845, and `low` keeps the lower part of a shut line ahead of it.
    const float arch =
        design.wheels.axles.back() + design.wheels.radius + design.wheels.gap + design.wheels.lip + 0.04f;
    for (size_t i = 0; i < design.doors.size(); ++i) {
      const float z = design.doors[i], belt = design.body.top(z), low = std::max(z + 0.05f, arch);
      shutLine({z, belt - 0.012f, z + 0.02f, Lerp(sill, belt, 0.78f), low, Lerp(sill, belt, 0.45f), low + 0.03f, sill});
      // The first line is the front edge of the first door. Each later one closes a door at its
      // rear, so the handle goes just ahead of it.
      if (i == 0) continue;
      const float handle = Lerp(sill, belt, 0.72f);
      Draw({.view = View::Side, .figure = {z + 0.12f, handle, z + 0.29f, handle + 0.026f}, .finish = Finish::kSeam});
    }
  }

  // Cuts the hole for a wheel and fills in its lip and its well. `archSteps` must be above 0,
  // since it is divided by; it is 0 for a far car, for which Build doesn't call this.
  void CutArch(float axle) {
    const CarDesign::Wheels& wheels = design.wheels;
    // An axle behind the body, as under a cargo box, has no flank to cut.
    if (axle < design.body.rear) return;
    const float radius = wheels.radius + wheels.gap, sill = design.body.bottom(axle) + 0.004f;
    // How far the arch runs on below the wheel's centre before it meets the sill. With a radius of
    // 0.33, a sill at 0.18 and the lip's edge at 0.415 this is asin(0.15 / 0.415), about 21
    // degrees. The clamp keeps a very low or high sill within what asin accepts.
    const float below = std::asin(std::clamp((wheels.radius - sill) / (radius + wheels.lip), -1.f, 1.f));
    const auto onArch = [&](int step, int steps, float distance) {
      const float angle = Lerp(-below, kPi + below, float(step) / float(steps));
      // Both ends are set on the bottom edge of the body rather than on the circle, so that the
      // lip stops level with the sill.
      const float y = step == 0 || step == steps ? design.body.bottom(axle + distance * std::cos(angle)) + 0.004f
                                                 : wheels.radius + distance * std::sin(angle);
      return Vec2(axle + distance * std::cos(angle), y);
    };
    const auto onFlank = [&](Vec2 drawn, float proud) {
      // Where the flank has nothing at that point, its x is worked out from the width of the hull.
      const auto spot = uncutBody.Find(ProjectionOf(View::Side), drawn);
      return Vec3((spot ? spot->position.x : design.body.width(drawn.x) - design.body.side[0]) + proud, drawn.y,
                  drawn.x);
    };

    // The lip hides the edge of the hole.
    const float inner = design.HalfTrack(axle) - wheels.width / 2 - 0.06f;
    MeshBuilder::Rows lip, well;
    // Starts far below the car, so that the hole is open at the bottom. The points then go from
    // front to rear over the wheel, which closes the loop without crossing it.
    Outline hole{{axle - radius - wheels.lip / 2, -1}, {axle + radius + wheels.lip / 2, -1}};
    for (int step = 0; step <= fineness.archSteps; ++step) {
      const auto at = [&](float distance) { return onArch(step, fineness.archSteps, distance); };
      Vec3 edge = onFlank(at(radius), wheels.flare);
      // Drawn most of the way to the full width at the axle, so that the lip stays fairly even
      // where the flank curves in.
      edge.x = Lerp(edge.x, design.body.width(axle) + wheels.flare, 0.6f);
      // Slightly inside the flank, so that no gap shows between the lip and the body.
      const Vec3 outer = onFlank(at(radius + wheels.lip), -0.002f);
      lip.push_back({edge, outer});
      if (detail == Detail::Full) {
        const Vec2 crest = at(radius + wheels.lip * 0.4f);
        lip.back().insert(lip.back().begin() + 1, {edge.x, crest.y, crest.x});
      }
      // The inner edge is held below the bonnet or boot lid, which the well would otherwise pierce
      // on a low car.
      well.push_back({{inner, std::min(edge.y, design.body.LidHeight(inner, edge.z) - 0.03f), edge.z}, edge});
      hole.push_back(at(radius + wheels.lip * 0.4f));
    }
    SkinOf(Volume::Body).Pierce(ProjectionOf(View::Side), hole);
    work.mesh.Grid(lip, wheels.lipFinish);
    work.mesh.Grid(well, Finish::kVoid);
    // A fan that closes the inner side of the well.
    for (size_t i = 2; i < well.size(); ++i) work.mesh.Triangle(well[0][0], well[i][0], well[i - 1][0], Finish::kVoid);
  }

  void OpenRoof() {
    Skin& cabin = SkinOf(Volume::Cabin);
    // Takes away the sides and the rear, which are all of the chart beyond the windscreen's edge
    // at 2.
    cabin.Pierce(Projection::Chart(), RectangleOutline({2, -1}, {Hull::kChartEnd + 1, 2}));
    // Cuts the roof off just behind the top of the windscreen, leaving a narrow rim. It begins at
    // x = -1, past the middle, so that no sliver stays on the centre line.
    Outline outline{{-1, design.cabin.rear}};
    for (const float along : {0.f, 0.5f, 1.f, 1.5f, 2.f}) {
      outline.push_back(design.cabin.Plan(along, float(design.cabin.levels.size() - 1)) - Vec2(0.012f, 0.025f));
    }
    outline.emplace_back(2, outline.back().y);
    outline.emplace_back(2, design.cabin.rear);
    cabin.Pierce(ProjectionOf(View::Top), outline);
  }

  void HollowCabin() {
    const Cockpit cockpit(design);
    Outline footprint;
    for (const float along : {0.f, 0.67f, 1.f, 2.f, 2.33f, 2.67f, 3.f, 3.5f, 4.f, 5.f}) {
      const Vec2 plan = design.cabin.Plan(along, 0.12f);
      // Slightly inside the cabin's foot, but not across the middle, where the halves meet.
      footprint.emplace_back(std::max(plan.x - 0.012f, 0.f), plan.y);
    }
    Skin& body = SkinOf(Volume::Body);
    // First the body under the cabin becomes lining at its own height, which leaves the ledge.
    // Then the cockpit is sunk into it, by the same depth that Cockpit takes from the ledge for
    // its floor.
    body.Inlay(ProjectionOf(View::Top), footprint, Finish::kLining, 0, Finish::kLining);
    body.Inlay(ProjectionOf(View::Top), RectangleOutline({0, cockpit.rear}, {cockpit.halfWidth, cockpit.front}),
               Finish::kLining, kCockpitDepth, Finish::kLining);
  }

  void AddPopUpLamp(const Rect& lid) {
    const auto onBonnet = [&](float x, float z) { return Vec3(x, design.body.LidHeight(x, z) + 0.004f, z); };
    // The pod's points are relative to the middle of the lid's rear edge, so that turning the
    // object swings it about its hinge. Mirror leaves the pod alone.
    const Vec3 hinge = work.mounts.popUpHinge = onBonnet(lid.Centre().x, lid.min.y);
    const Vec3 backIn = onBonnet(lid.min.x, lid.min.y) - hinge, backOut = onBonnet(lid.max.x, lid.min.y) - hinge;
    const Vec3 frontIn = onBonnet(lid.min.x, lid.max.y) - hinge, frontOut = onBonnet(lid.max.x, lid.max.y) - hinge;
    const Vec3 drop(0, -0.15f, -0.1f);
    MeshBuilder& pod = work.popUpLamp;
    pod.Quad(backIn, frontIn, frontOut, backOut, Finish::kPaint);
    pod.Quad(frontIn, frontIn + drop, frontOut + drop, frontOut, Finish::kBlack);
    pod.Triangle(backOut, frontOut, frontOut + drop, Finish::kPlastic);
    pod.Triangle(backIn, frontIn + drop, frontIn, Finish::kPlastic);
    // With the lid closed the lamp looks forwards and some 34 degrees down; the swing of the lid
    // brings it up.
    const Vec3 facing = glm::normalize(glm::cross(drop, frontOut - frontIn));
    const Vec3 middle = (frontIn + frontOut) / 2.f + drop * 0.42f;
    pod.Append(Turned({{0.066f, 0}, {0.045f, 0.012f}, {0, 0.018f}}, facing, 12, Finish::kHead), Placement(middle));
    // The hole is 0.008 larger than the lid on every side, so that the two don't touch.
    SkinOf(Volume::Body)
        .Inlay(ProjectionOf(View::Top), RectangleOutline(lid.min - 0.008f, lid.max + 0.008f), Finish::kVoid, 0.01f,
               Finish::kVoid);
    work.mounts.headLamp = hinge + frontIn * Vec3(0, 1, 1);
  }

  void AddDoorMirror() {
    const Vec2 foot = design.cabin.Plan(2, 0) - Vec2(0, 0.2f);
    const Vec3 root(foot.x - 0.02f, design.body.LidHeight(foot.x, foot.y), foot.y);
    const Vec3 size(Coachwork::kDoorMirrorSize + 0.03f, 0.1f);
    const Vec3 centre = root + Vec3(0.17f, 0.075f, -0.02f);
    // The mount is at the rear face, where the glass goes, not at the middle of the housing.
    work.mounts.doorMirror = centre - Vec3(0, 0, size.z / 2 + 0.003f);
    if (detail != Detail::Full) return work.mesh.Box(centre - Vec3(0.07f, 0.03f, 0), size, Finish::kPlastic);
    MeshBuilder shell = BevelledBox(size, 0.016f, Finish::kPaint);
    for (Vertex& vertex : shell.vertices) {
      // Only the front half is tapered and swept back towards its outer end. The rear keeps its
      // size, which the glass has to fit.
      if (vertex.position.z <= 0) continue;
      vertex.position = vertex.position * Vec3(0.8f, 0.6f, 1) - Vec3(0.015f, 0.005f, vertex.position.x * 0.25f);
      // Leaning the normals outwards makes the few faces look rounded.
      vertex.normal = glm::normalize(vertex.normal + glm::normalize(vertex.position / size));
    }
    work.mesh.Append(shell, Placement(centre));
    work.mesh.Tube({root, centre - Vec3(0.04f, 0.035f, 0)}, 0.018f, 5, Finish::kBlack);
    work.mesh.Append(MirrorGlass(Coachwork::kDoorMirrorSize, 0.08f),
                     Placement(work.mounts.doorMirror + Vec3(0, 0, 0.002f)));
  }

  void AddSkins() {
    MeshBuilder shell;
    SkinOf(Volume::Cabin).AppendTo(shell);
    if (detail == Detail::Full) {
      work.cabinTrim = Select(shell, IsPlainTrim);
      shell = Select(shell, std::not_fn(IsPlainTrim));
    }
    SkinOf(Volume::Body).AppendTo(shell);
    SkinOf(Volume::Cargo).AppendTo(shell);
    // Measured on the skins alone, so blocks, door mirrors and exhausts don't count. Only the
    // right half exists yet, hence the left bound is set from the right one.
    work.mounts.body = BoundsOf(shell);
    work.mounts.body.Include(BoundsOf(work.cabinTrim));
    work.mounts.body.min.x = -work.mounts.body.max.x;
    work.mesh.Append(shell);
  }

  void AddBlock(const Block& block) {
    std::array sides{block.size.x, block.size.y, block.size.z};
    std::ranges::sort(sides);
    // The middle side is the test: at the middle level, whose limit is 0.07, a rod of 0.03 by 0.03
    // by 1 is dropped, but a fin of 0.02 by 0.3 by 0.5 stays.
    if (sides[1] < 2 * fineness.smallest && block.finish.glow == 0) return;
    MeshBuilder box;
    if (block.round && detail == Detail::Full) {
      box = Pebble(block.size, block.finish, 12);
    } else if (detail == Detail::Full && sides[0] >= 0.025f) {
      box = BevelledBox(block.size, std::min(sides[0] * 0.3f, 0.04f), block.finish);
    } else {
      box.Box({}, block.size, block.finish);
    }
    // Whether a copy is mirrored is decided for each, so a row may start in the middle and step
    // outwards.
    for (int copy = 0; copy < block.count; ++copy) {
      const Vec3 centre = block.centre + block.step * float(copy);
      (centre.x == 0 ? central : work.mesh).Append(box, Placement(centre, Euler(block.turn)));
    }
  }

  void AddExhaust(Vec3 drawn) {
    const float radius = drawn.z;
    // The body is probed at the top edge of the pipe, and the mouth then set a radius lower and
    // 0.05 further back, so that it sticks out even below a sloping tail.
    const Vec3 mouth = SpotOnEnd(View::Rear, Vec2(drawn) + Vec2(0, radius)).position - Vec3(0, radius, 0.05f);
    // Mouths are noted at every level, although only a full car has the pipes themselves. One
    // drawn off the middle stands for a pair.
    work.mounts.exhausts.push_back(mouth);
    if (drawn.x > 0) work.mounts.exhausts.push_back(mouth * Vec3(-1, 1, 1));
    if (detail != Detail::Full) return;
    // The tube reaches 0.2 into the car, and a dark disc just inside its mouth closes it.
    MeshBuilder pipe = Turned({{radius, -0.2f}, {radius, 0}, {radius * 0.78f, 0.002f}}, -kForward, 10, Finish::kChrome);
    pipe.Append(Turned({{radius * 0.78f, 0.002f}, {0, -0.02f}}, -kForward, 10, Finish::kVoid));
    (drawn.x > 0 ? work.mesh : central).Append(pipe, Placement(mouth));
  }

  void Mirror() {
    work.mesh.MirrorX();
    work.lining.MirrorX();
    work.cabinTrim.MirrorX();
    // The copies on the left still have the right indicator's circuit, and would blink with the
    // wrong side.
    for (Vertex& vertex : work.mesh.vertices) {
      if (vertex.surface.circuit == Circuit::RightIndicator && vertex.position.x < 0) {
        vertex.surface.circuit = Circuit::LeftIndicator;
      }
    }
    work.mesh.Append(central);
  }

  // Closes the view from one wheel arch to the other, and from below.
  void AddFloor() {
    if (detail == Detail::Far) return;
    // Keeps the floor inside the inner walls of the wheel wells, so that it doesn't show beside
    // the tyres.
    const float halfWidth = design.HalfTrack(0) - design.wheels.width / 2 - 0.1f;
    const float front = design.body.front - 0.45f, rear = design.Rearmost().rear + 0.45f;
    work.mesh.Box({0, design.body.bottom(0) + 0.08f, (front + rear) / 2}, {2 * halfWidth, 0.2f, front - rear},
                  Finish::kVoid);
  }

  Pose AddPlate(View end, float height) {
    const Vec2 half = Coachwork::kPlateSize / 2.f;
    // The body is probed at the plate's lower and upper edges, and the plate leans as the line
    // between them does.
    const Vec3 low = SpotOnEnd(end, {0, height - half.y}).position,
               high = SpotOnEnd(end, {0, height + half.y}).position;
    const Vec3 up = glm::normalize(high - low), inwards = glm::cross(end == View::Rear ? kRight : -kRight, up);
    // How far the body stands out beyond that line at half height. The plate moves out by as much,
    // or a rounded bumper would come through it.
    const float bulge = std::max(glm::dot(low - SpotOnEnd(end, {0, height}).position, inwards), 0.f);
    // Three lifts reach as high as a fifth overlay in a stack, and the 0.008 then clears it. The x
    // is set to 0, in the middle of the car.
    const Pose pose{(low + high) / 2.f * Vec3(0, 1, 1) - inwards * (bulge + 0.008f + 3 * fineness.lift),
                    LookRotation(inwards, up)};
    MeshBuilder plate;
    plate.Quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, Finish::kPlate);
    // The holder begins 0.002 behind the plate and reaches into the body, which hides the gap on a
    // curved surface.
    if (detail == Detail::Full) plate.Box({0, 0, 0.032f}, {Coachwork::kPlateSize + 0.02f, 0.06f}, Finish::kPlastic);
    work.mesh.Append(plate, Placement(pose.position, pose.rotation));
    return pose;
  }

  const CarDesign& design;
  Detail detail;
  const Fineness& fineness;
  std::array<Skin, 3> skins;
  Skin uncutBody;
  std::vector<Drawing> drawings;
  MeshBuilder central;  // what is not mirrored
  Coachwork work;
};

}  // namespace

Coachwork BuildCoachwork(const CarDesign& design, Detail detail) { return Coachbuilder(design, detail).Build(); }

// Members are initialised in the order of their declaration, which must stay as here: `halfWidth`
// needs `front` and `rear`, and `floor`, `eye` and `stretch` need `ledge`. The rear is the
// foremost of three limits: with the eyes at -0.3, the last axle at -1.3, a wheel of 0.33 and the
// cabin's rear at -1.6 they are -1.45, -0.91 and -1.4, so the wheels decide. The driver sits on
// the left, below both the roof and a fixed height above the ledge. `stretch` makes up for a low
// roof: 0.4 above the ledge gives 1.25, and it is never below 1.
Cockpit::Cockpit(const CarDesign& design)
    : front(design.seat + 0.78f),
      rear(std::max(
          {design.seat - 1.15f, design.wheels.axles.back() + design.wheels.radius + 0.06f, design.cabin.rear + 0.2f})),
      halfWidth(std::min(design.cabin.width(front), design.cabin.width(rear)) - 0.045f),
      ledge(design.body.LidHeight(halfWidth, design.seat + 0.4f)),
      floor(ledge - kCockpitDepth),
      eye(-halfWidth * 0.5f, std::min(design.cabin.top(design.seat) - 0.13f, ledge + 0.31f), design.seat),
      stretch(std::max(kSeenHeadroom / (design.cabin.top(design.seat + 0.5f) - ledge), 1.f)) {}

}  // namespace qv
