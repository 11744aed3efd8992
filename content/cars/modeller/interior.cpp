/*
 * Models what the driver sees inside a car, and the separate parts that move. Layout places the
 * wheel, dials, screen, lever and mirror from the cockpit's eye point, the ledge and the cabin's
 * shape. Furniture makes the seats, dashboard and hood, while Fittings adds the lining and the
 * smaller things, asking Layout for the same poses so that the two results fit together. Both
 * build one side, mirror it, and then append what stands in the middle or on one side. The wheel,
 * needle and gear lever are made about their own origins, to be placed by whoever uses them.
 */
#include "content/cars/modeller/interior.h"

#include "content/cars/modeller/shapes.h"

namespace qv::Interior {
namespace {

// Little daylight reaches in, so everything has a glow of its own.
constexpr Surface kDash{Color::Hex(0x25272C), 0.08f, 0, 0.3f};
constexpr Surface kLeather{Color::Hex(0x1B1C20), 0.25f, 0, 0.35f};
constexpr Surface kBrightwork{Color::Hex(0x9CA2AC), 0.5f, 0.3f, 0.25f};
constexpr Surface kMark{Color::Hex(0xE8F0FF), 0, 0, 1};
constexpr Surface kRedMark{Color::Hex(0xFF3B30), 0, 0, 1.3f};
// Stands in until Backlit swaps in the design's colour, so whatever is to glow in that colour must
// use exactly this surface.
constexpr Surface kBacklight{Color::Hex(0x18B8F0), 0, 0, 1};
constexpr Surface kDisplay{Color::Hex(0x0C1828), 0, 0, 1};
constexpr Surface kInk{Color::Hex(0x1B1C20)};
constexpr Surface kStreet{Color::Hex(0x2A405C), 0, 0, 1};
constexpr Surface kGold{Color::Hex(0xFFCC02), 0, 0, 0.7f};
// The dashboard, the instruments, the screen and the vents are all placed from this distance, and
// move together when it changes.
constexpr float kDashFace = 0.72f;  // ahead of the eyes

Surface Upholstery(const CarDesign& design) { return {design.upholstery, 0.15f, 0, 0.25f}; }

MeshBuilder Backlit(MeshBuilder mesh, const CarDesign& design) {
  for (Vertex& vertex : mesh.vertices) {
    // Compares the whole surface, not just the colour; the glow stays as it was.
    if (vertex.surface == kBacklight) vertex.surface.color = design.backlight;
  }
  return mesh;
}

// A rectangle that faces the driver.
void AddPanel(MeshBuilder& mesh, Vec3 centre, Vec2 size, const Surface& surface, float roll = 0) {
  const auto corner = [&](float x, float y) {
    // The roll turns the corners about the panel's own centre, so a mark on a dial can be placed
    // and turned by the same angle.
    return centre + AngleAxis(roll, kForward) * Vec3(size * Vec2(x, y) / 2.f, 0);
  };
  mesh.Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), surface);
}

// About the eyes of whoever sits in it.
MeshBuilder Seat(const Surface& cloth) {
  // The headrest and its stem are joined to the back before it is tilted, so all three lean by the
  // same 12 degrees. The cushion stays level.
  MeshBuilder back = BevelledBox({0.46f, 0.56f, 0.13f}, 0.055f, cloth);
  back.Append(BevelledBox({0.22f, 0.17f, 0.1f}, 0.04f, cloth), Placement({0, 0.39f, 0.03f}));
  back.Box({0, 0.28f, 0}, {0.12f, 0.1f, 0.03f}, kLeather);
  MeshBuilder seat;
  seat.Append(back, Placement({0, -0.45f, -0.17f}, Euler(-12, 0, 0)));
  seat.Box({0, -0.68f, 0.15f}, {0.46f, 0.12f, 0.5f}, cloth);
  return seat;
}

void AddDashboard(MeshBuilder& mesh, const Cockpit& cockpit, const Surface& cloth) {
  // Height above the ledge, and distance behind the dashboard's face.
  static constexpr Vec2 kProfile[] = {{-0.32f, 0.09f},   {-0.17f, 0.01f}, {-0.075f, 0},    {-0.068f, 0},
                                      {0.005f, -0.005f}, {0.04f, 0.03f},  {0.045f, 0.14f}, {-0.01f, 0.34f}};
  MeshBuilder::Rows rows;
  for (const Vec2& point : kProfile) {
    auto& row = rows.emplace_back();
    for (const float share : {-1.f, -0.8f, 0.f, 0.8f, 1.f}) {
      // The outermost points above the ledge are lowered onto it, so the dashboard's top slopes
      // down to the sills at both sides. Points below the ledge keep their height.
      const float droop = std::abs(share) == 1 && point.x > 0 ? point.x : 0;
      row.emplace_back(share * (cockpit.halfWidth + 0.01f), cockpit.ledge + point.x - droop,
                       cockpit.eye.z + kDashFace + point.y);
    }
  }
  // The finish is chosen by the strip between two profile points: strip 1 is the upholstered band,
  // and strip 2, just 7 mm high, the lit line above it.
  mesh.Grid(rows, [&](int row, int) { return row == 1 ? cloth : row == 2 ? kBacklight : kDash; });
}

// Dark figures on a pale face, and light ones on a dark face.
const Surface& MarksOn(const CarDesign& design) {
  // The three channels are summed, so the border is a mean of 0.5: a grey of 0.6 gives 1.8 and
  // dark ink, one of 0.4 gives 1.2 and light marks.
  return design.dials.r + design.dials.g + design.dials.b > 1.5f ? kInk : kMark;
}

void AddDial(MeshBuilder& mesh, float x, int firstRedMark, const CarDesign& design) {
  const Surface face{design.dials, 0, 0, 1};
  const Surface& mark = MarksOn(design);
  MeshBuilder dial = Turned({{kDialRadius + 0.007f, 0}, {kDialRadius + 0.004f, 0.008f}, {kDialRadius + 0.001f, 0.001f}},
                            -kForward, 28, kBrightwork);
  dial.Append(Turned({{kDialRadius + 0.001f, 0.001f}, {kDialRadius - 0.002f, 0.001f}}, -kForward, 28, kBacklight));
  dial.Append(Turned({{kDialRadius - 0.002f, 0.001f}, {0, 0.001f}}, -kForward, 28, face));
  // Two steps to a mark: even steps draw the long marks, odd ones the short marks between them.
  for (int step = 0; step <= 2 * kDialMarks; ++step) {
    const float roll = Lerp(kDialSweep, -kDialSweep, float(step) / (2 * kDialMarks));
    const Vec2 size = step % 2 ? Vec2(0.0016f, 0.006f) : Vec2(0.003f, 0.01f);
    // Half the length is taken off the radius, so long and short marks end on the same circle. The
    // red starts at step 2 * firstRedMark: kDialMarks - 1 reddens the last three steps, kDialMarks
    // the last one, and kDialMarks + 1 none.
    AddPanel(dial, AngleAxis(roll, kForward) * Vec3(0, kDialRadius - 0.004f - size.y / 2, -0.002f), size,
             step >= 2 * firstRedMark ? kRedMark : mark, roll);
  }
  mesh.Append(dial, Placement({x, 0, -0.002f}));
}

MeshBuilder Instruments(const CarDesign& design) {
  MeshBuilder panel;
  // The dark backing lies behind the dials, which AddDial brings forward by another millimetre and
  // more, so the surfaces do not flicker through one another.
  AddPanel(panel, {0, 0, -0.001f}, {0.36f, 0.15f}, Finish::kVoid);
  AddDial(panel, kDialX, kDialMarks + 1, design);
  AddDial(panel, -kDialX, kDialMarks - 1, design);
  return panel;
}

// The hood over the dials.
MeshBuilder Binnacle() {
  static constexpr Vec2 kArch[] = {{-0.2f, -0.14f}, {-0.2f, 0.02f},   {-0.165f, 0.078f}, {-0.08f, 0.092f},
                                   {0.08f, 0.092f}, {0.165f, 0.078f}, {0.2f, 0.02f},     {0.2f, -0.14f}};
  MeshBuilder::Rows rows;
  // Each entry scales the arch across and upward and gives its depth. The upward scale leaves
  // points at or below zero alone, so the feet stay at -0.14 while the last ring, at -0.2, folds
  // the arch down behind the dials.
  for (const Vec3& ring : {Vec3(0, 0, 0.001f), Vec3(0.92f, 0.9f, 0.001f), Vec3(0.95f, 0.93f, -0.05f),
                           Vec3(1, 1, -0.045f), Vec3(1, 0.9f, 0.08f), Vec3(0.8f, -0.2f, 0.24f)}) {
    auto& row = rows.emplace_back();
    for (const Vec2& point : kArch)
      row.emplace_back(point.x * ring.x, point.y > 0 ? point.y * ring.y : point.y, ring.z);
  }
  MeshBuilder hood;
  hood.Grid(rows, kLeather);
  return hood;
}

MeshBuilder Vent() {
  MeshBuilder vent = BevelledBox({0.13f, 0.05f, 0.02f}, 0.006f, kBrightwork);
  // The box's face is at -0.01, the dark opening 1 mm nearer to the driver and the slats 1 mm
  // nearer still.
  AddPanel(vent, {0, 0, -0.011f}, {0.12f, 0.04f}, Finish::kVoid);
  for (const float y : {-0.011f, 0.f, 0.011f}) AddPanel(vent, {0, y, -0.012f}, {0.12f, 0.003f}, Finish::kHeadlining);
  return vent;
}

// Oil, water and fuel.
MeshBuilder Gauges(const CarDesign& design) {
  constexpr float kScale = 0.46f;
  MeshBuilder gauge, row = BevelledBox({0.24f, 0.085f, 0.05f}, 0.015f, kLeather);
  AddDial(gauge, 0, kDialMarks, design);
  for (const float place : {-1.f, 0.f, 1.f}) {
    const Vec3 centre(0.072f * place, 0, -0.026f);
    row.Append(gauge, Placement(centre, {}, Vec3(kScale)));
    // These needles are part of the mesh and stay where they are, at rolls of 55, 10 and -35
    // degrees from left to right.
    row.Append(Needle(), Placement(centre - kForward * 0.004f, Euler(0, 0, 10 - 45 * place), Vec3(kScale)));
  }
  return row;
}

// A map with a route on it.
MeshBuilder Screen() {
  MeshBuilder screen = BevelledBox({0.25f, 0.14f, 0.018f}, 0.006f, Finish::kBlack);
  AddPanel(screen, {0, 0, -0.01f}, {0.23f, 0.12f}, kDisplay);
  // The roll grows with the distance from the middle, from -12 degrees at the left to 13.5 at the
  // right, so the streets fan out instead of running parallel.
  for (const float x : {-0.08f, -0.035f, 0.05f, 0.09f})
    AddPanel(screen, {x, 0, -0.0105f}, {0.004f, 0.112f}, kStreet, x * 150);
  for (const float y : {-0.025f, 0.03f}) AddPanel(screen, {0, y, -0.0105f}, {0.22f, 0.004f}, kStreet, 6);
  // The route lies above the streets and the arrow above the route, each a fraction of a
  // millimetre to a millimetre nearer to the driver.
  AddPanel(screen, {0.005f, 0.012f, -0.011f}, {0.008f, 0.09f}, kBacklight);
  screen.Triangle({-0.008f, -0.045f, -0.012f}, {0.005f, -0.018f, -0.012f}, {0.018f, -0.045f, -0.012f}, kGold);
  return screen;
}

}  // namespace

Layout::Layout(const CarDesign& design) {
  const Cockpit cockpit(design);
  steeringWheel = {cockpit.eye + Vec3(0, -0.3f, 0.5f), Euler(18, 0, 0)};
  instruments = {cockpit.eye + Vec3(0, -0.268f, kDashFace - 0.045f), Euler(14, 0, 0)};
  // Close beside the wheel and high on the dashboard, where the pedals on the glass do not cover it.
  screen = {Vec3(-0.065f, cockpit.ledge + 0.065f, cockpit.eye.z + kDashFace - 0.05f), Euler(10, 12, 0)};
  gearLever = {0, cockpit.eye.y - 0.53f, cockpit.eye.z + 0.42f};
  // The z of the cabin's ring 3 at the middle of its nose, where the mirror hangs.
  const float header = design.cabin.Plan(0, 3).y;
  // Hangs 7 cm below the stretched top edge, but at most 11 cm above the eyes, so a tall cabin
  // does not carry it out of view.
  const Vec3 glass(0, std::min(cockpit.Stretched(design.cabin.top(header)) - 0.07f, cockpit.eye.y + 0.11f), header);
  // A mirror shows what lies straight behind when it faces halfway between the line of sight and
  // straight ahead. Both directions must have length 1 before they are added, or the sum would
  // lean towards the longer one.
  mirror = {glass, LookRotation(glm::normalize(glm::normalize(glass - cockpit.eye) + kForward))};
}

// Gives the colour chosen for the dial marks, so that writing added to the dials can match them.
Color DialInk(const CarDesign& design) { return MarksOn(design).color; }

MeshBuilder Furniture(const CarDesign& design) {
  const Cockpit cockpit(design);
  const Surface cloth = Upholstery(design);
  MeshBuilder mesh;
  mesh.Append(Seat(cloth), Placement(cockpit.eye));
  // Doubles the driver's seat for the passenger. What is appended later spans the car or belongs
  // to the driver alone, and must stay below this line.
  mesh.MirrorX();
  // The bench needs more than 0.7 m between the driver's eyes and the rear of the cockpit; a
  // shorter cabin gets two seats.
  if (cockpit.eye.z - cockpit.rear > 0.7f) {
    mesh.Append(BevelledBox({2 * cockpit.halfWidth - 0.1f, 0.45f, 0.14f}, 0.05f, cloth),
                Placement({0, cockpit.ledge - 0.15f, cockpit.rear + 0.06f}));
  }
  AddDashboard(mesh, cockpit, cloth);
  const Pose instruments = Layout(design).instruments;
  mesh.Append(Binnacle(), Placement(instruments.position, instruments.rotation));
  // Comes last, as it recolours the vertices already in the mesh.
  return Backlit(std::move(mesh), design);
}

MeshBuilder Fittings(const CarDesign& design, MeshBuilder lining) {
  const Cockpit cockpit(design);
  const Layout layout(design);
  const Vec3 dash(0, cockpit.ledge, cockpit.eye.z + kDashFace);
  MeshBuilder mesh;
  mesh.Append(Vent(), Placement(dash + Vec3(cockpit.halfWidth - 0.09f, -0.032f, -0.004f)));
  mesh.Append(Vent(), Placement(dash + Vec3(0.07f, -0.13f, -0.002f)));
  mesh.Append(BevelledBox({0.04f, 0.1f, 0.8f}, 0.015f, Upholstery(design)),
              Placement(dash + Vec3(cockpit.halfWidth, -0.13f, -0.42f)));
  mesh.Box(dash + Vec3(cockpit.halfWidth, -0.05f, -0.2f), {0.02f, 0.02f, 0.12f}, kBrightwork);
  // Copies the vents, arm rest and handle to the other side. The lining is added afterwards and so
  // must already hold both sides.
  mesh.MirrorX();
  // Raises the lining as the driver is to see it, leaving what is below the ledge in place. With a
  // ledge at 0.9 and a stretch of 1.2, a point at 1.2 rises to 1.26, while one at 0.8 would sink
  // to 0.78 and is kept. The lining came by value, so the caller's mesh does not change.
  for (Vertex& vertex : lining.vertices)
    vertex.position.y = std::max(vertex.position.y, cockpit.Stretched(vertex.position.y));
  mesh.Append(lining);
  constexpr float kScreenScale = kScreenSize.x / 0.25f;  // of the models below, made 25 cm wide
  mesh.Append(design.screen ? Screen() : Gauges(design),
              Placement(layout.screen.position, layout.screen.rotation, Vec3(kScreenScale)));
  mesh.Append(BevelledBox({0.24f, 0.2f, 0.9f}, 0.03f, kDash), Placement(layout.gearLever - Vec3(0, 0.1f, 0.1f)));
  mesh.Append(Instruments(design), Placement(layout.instruments.position, layout.instruments.rotation));
  mesh.Append(Turned({{0.045f, 0.02f}, {0.05f, 0.22f}}, kForward, 10, kLeather),
              Placement(layout.steeringWheel.position, layout.steeringWheel.rotation));

  const float roofEdge = design.cabin.Plan(0, 4).y;
  // The stalk runs from just above the mirror to the front edge of the roof. Its upper end is
  // stretched like the lining, or it would stop short of the roof that is drawn.
  mesh.Tube({layout.mirror.position + Vec3(0, kMirrorSize.y / 2 + 0.004f, 0.016f),
             {0, cockpit.Stretched(design.cabin.LidHeight(0, roofEdge)), roofEdge}},
            0.007f, 6, kLeather);
  MeshBuilder mirror;
  // The frame is 16 mm larger than the glass, and its face ends up at 0.001, just behind the glass
  // at 0.0006.
  mirror.Append(BevelledBox({kMirrorSize + 0.016f, 0.024f}, 0.007f, kLeather), Placement({0, 0, 0.013f}));
  mirror.Append(MirrorGlass(kMirrorSize, 0.03f), Placement({0, 0, 0.0006f}));
  mesh.Append(mirror, Placement(layout.mirror.position, layout.mirror.rotation));
  return Backlit(std::move(mesh), design);
}

MeshBuilder SteeringWheel() {
  std::vector<Vec2> section;
  // Seven points at steps of 60 degrees, the last on top of the first, close the rim's section
  // into a tube 3 cm thick.
  for (int i = 0; i <= 6; ++i)
    section.push_back(Vec2(kWheelRadius, 0) +
                      0.015f * Vec2(std::cos(float(i) * kPi / 3), std::sin(float(i) * kPi / 3)));
  MeshBuilder wheel = Turned(section, -kForward, 28, kLeather);
  // Marks the top of the rim, which makes the wheel's turning visible.
  wheel.Append(BevelledBox({0.014f, 0.032f, 0.032f}, 0.005f, kGold), Placement({0, kWheelRadius, 0}));
  wheel.Append(BevelledBox({0.115f, 0.095f, 0.05f}, 0.02f, kDash), Placement({0, -0.012f, 0}));
  wheel.Append(Turned({{0.018f, 0.025f}, {0.014f, 0.029f}, {0, 0.03f}}, -kForward, 10, kBrightwork),
               Placement({0, -0.008f, 0}));
  wheel.Box({0, -0.008f, 0.006f}, {2 * kWheelRadius, 0.036f, 0.014f}, kDash);
  wheel.Box({0, -0.03f, 0.004f}, {2 * kWheelRadius - 0.02f, 0.008f, 0.016f}, kBrightwork);
  // Reaches from the hub down to the rim and not above it, unlike the crossbar, which spans the
  // full diameter.
  wheel.Box({0, -kWheelRadius / 2, 0.006f}, {0.04f, kWheelRadius, 0.014f}, kBrightwork);
  return wheel;
}

MeshBuilder Needle() {
  MeshBuilder needle = Turned({{0.009f, 0}, {0.008f, 0.003f}, {0, 0.004f}}, -kForward, 10, kDash);
  // Points straight up when unturned, so it takes the same roll as the marks. The tip ends 7 mm
  // inside the dial's radius, among the marks, and a short tail reaches 12 mm past the pivot.
  needle.Quad({-0.0026f, -0.012f, 0}, {-0.001f, kDialRadius - 0.007f, 0}, {0.001f, kDialRadius - 0.007f, 0},
              {0.0026f, -0.012f, 0}, kRedMark);
  return needle;
}

MeshBuilder GearLever() {
  // The stem ends at the knob's height, so a change to kLeverKnob.y moves both.
  MeshBuilder lever = Turned({{0.05f, 0}, {0.012f, 0.05f}, {0.009f, kLeverKnob.y}}, kUp, 8, kLeather);
  lever.Append(Pebble(Vec3(0.05f), kBrightwork), Placement(kLeverKnob));
  return lever;
}

}  // namespace qv::Interior
