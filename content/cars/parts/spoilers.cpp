/*
 * Models the right halves of five spoilers and registers each as a part and a sprite. A shape
 * function adds its surfaces to the mesh it is given, as wings drawn through ribs, upright sheets
 * or plain grids, and Register mirrors the result to the left. The wings and grids therefore have
 * to reach x = 0, where the halves meet. Behind is -z throughout.
 */
#include "content/cars/parts/spoilers.h"

#include "content/cars/modeller/finishes.h"
#include "content/cars/parts/car_part.h"
#include "content/cars/parts/wheels.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace qv::Spoilers {
namespace {

constexpr float kHalf = kWidth / 2;
// Height at which feet end, below the deck, so that they still meet it where it is not level.
constexpr float kBuried = -0.1f;

// Where a wing's middle is at one place along its span.
struct Rib {
  Vec3 centre;
  float chord;
  float pitch;     // degrees by which the trailing edge is lifted
  float roll = 0;  // and by which the span turns down
};

void AddWing(MeshBuilder& mesh, std::initializer_list<Rib> ribs) {
  // The lip on its trailing edge is what shows of it from the chase camera.
  static constexpr Vec2 kAerofoil[] = {{-0.5f, 0.17f}, {-0.42f, 0.04f}, {-0.1f, 0.02f}, {0.38f, 0.06f}, {0.5f, 0},
                                       {0.3f, -0.09f}, {-0.1f, -0.08f}, {-0.5f, 0},     {-0.5f, 0.17f}};
  MeshBuilder::Rows rows;
  for (const Rib& rib : ribs) {
    // Pitch is applied first, then roll. At a roll of 90 the upper side of the section points to
    // +x, which makes the wing an upright.
    const Quat turn = AngleAxis(-rib.roll, kForward) * Euler(rib.pitch, 0, 0);
    auto& row = rows.emplace_back();
    // The section closes because its first point is repeated last. It is scaled about the centre,
    // so a chord of 0.26 reaches 0.13 ahead and behind before it is pitched.
    for (const Vec2& point : kAerofoil) row.push_back(rib.centre + turn * Vec3(0, point.y, point.x) * rib.chord);
  }
  // Ribs are listed from the middle outwards, but the rows must run inwards, as in Ducktail: their
  // order decides which side of the surface faces out.
  std::ranges::reverse(rows);
  mesh.Grid(rows, kPainted);
}

// An upright sheet, outlined in z and y.
void AddFin(MeshBuilder& mesh, float x, const std::vector<Vec2>& outline, const Surface& surface) {
  MeshBuilder sheet;
  sheet.Extrude(outline, -0.009f, 0.009f, surface);
  // The turn takes the outline's x to z and its thickness to x, so (0.14, -0.1) lands at z = 0.14,
  // y = -0.1.
  mesh.Append(sheet, Placement({x, 0, 0}, Euler(0, -90, 0)));
}

void Ducktail(MeshBuilder& mesh) {
  MeshBuilder::Rows upper, back;
  for (const Vec2& rib :
       {Vec2(kHalf - 0.02f, -0.03f), Vec2(kHalf - 0.09f, 0.13f), Vec2(0.35f, 0.155f), Vec2(0, 0.165f)}) {
    // Grows with the square of x: the crest lies at z = -0.11 in the middle and about -0.045 at x
    // = 0.68, which curves the edge.
    const float bow = 0.14f * rib.x * rib.x;
    const Vec3 crest(rib.x, rib.y, bow - 0.11f);
    upper.push_back({crest, {rib.x, rib.y * 0.5f, bow}, {rib.x, -0.035f, bow + 0.22f}});
    // Ends on the crest where the upper grid begins, so the two meet without a gap while the edge
    // stays sharp.
    back.push_back({{rib.x, -0.06f, bow - 0.07f}, crest - Vec3(0, 0.035f, 0.02f), crest});
  }
  mesh.Grid(upper, kPainted);
  mesh.Grid(back, kPainted, Facets::Flat);
}

void Hoop(MeshBuilder& mesh) {
  // One wing is also its own legs: the roll grows from 0 to 90 on the way out, and the last rib
  // lies below the deck.
  AddWing(mesh, {{{0, 0.18f, -0.07f}, 0.23f, 8},
                 {{0.45f, 0.17f, -0.05f}, 0.23f, 8, 4},
                 {{0.57f, 0.14f, -0.03f}, 0.25f, 6, 35},
                 {{0.62f, 0.06f, 0}, 0.28f, 0, 80},
                 {{0.62f, kBuried, 0.06f}, 0.34f, 0, 90}});
}

void Touring(MeshBuilder& mesh) {
  AddWing(mesh, {{{0, 0.24f, -0.08f}, 0.26f, 10}, {{kHalf, 0.24f, -0.06f}, 0.24f, 10}});
  AddFin(mesh, kFootX, {{-0.03f, kBuried}, {0.14f, kBuried}, {0, 0.23f}, {-0.1f, 0.24f}}, Finish::kCarbon);
  AddFin(mesh, kHalf, {{-0.2f, 0.19f}, {0.06f, 0.18f}, {0.08f, 0.24f}, {-0.23f, 0.33f}}, Finish::kCarbon);
}

void SwanNeck(MeshBuilder& mesh) {
  AddWing(
      mesh,
      {{{0, 0.3f, -0.17f}, 0.36f, 9}, {{0.35f, 0.31f, -0.16f}, 0.34f, 11}, {{kHalf + 0.1f, 0.35f, -0.12f}, 0.28f, 15}});
  // The neck rises ahead of the wing, passes over its leading edge and comes down on its upper
  // side, between z = -0.22 and -0.12.
  AddFin(mesh, 0.3f,
         {{0.03f, kBuried},
          {0.2f, kBuried},
          {0.12f, 0.34f},
          {0.04f, 0.42f},
          {-0.16f, 0.41f},
          {-0.22f, 0.31f},
          {-0.12f, 0.3f},
          {-0.1f, 0.36f},
          {0.01f, 0.365f},
          {0.05f, 0.31f}},
         Finish::kAlloy);
  AddFin(mesh, kHalf + 0.1f, {{-0.3f, 0.22f}, {-0.04f, 0.24f}, {0.06f, 0.36f}, {-0.02f, 0.43f}, {-0.33f, 0.46f}},
         kPainted);
}

void Biplane(MeshBuilder& mesh) {
  constexpr float kTip = kHalf - 0.07f;
  AddWing(mesh, {{{0, 0.14f, -0.04f}, 0.22f, 8}, {{kTip, 0.14f, -0.04f}, 0.22f, 8}});
  AddWing(mesh, {{{0, 0.36f, -0.17f}, 0.24f, 16}, {{kTip, 0.36f, -0.17f}, 0.24f, 16}});
  // This sheet reaches from below the deck past both wings and carries them; the two inner ones
  // only join the lower wing to the upper.
  AddFin(mesh, kTip, {{-0.08f, kBuried}, {0.26f, kBuried}, {0.08f, 0.18f}, {-0.05f, 0.4f}, {-0.33f, 0.44f}}, kPainted);
  for (const float x : {0.13f, 0.38f})
    AddFin(mesh, x, {{-0.12f, 0.15f}, {0.03f, 0.13f}, {-0.1f, 0.34f}, {-0.22f, 0.36f}}, Finish::kCarbon);
}

}  // namespace

std::string Path(int style) { return fmt::format("Spoilers/{}", style); }

void Register() {
  // Style n is entry n - 1, so the order here fixes the numbers that paths and sprites use.
  static constexpr std::array<void (*)(MeshBuilder&), kStyles> kRightHalves{Ducktail, Hoop, Touring, SwanNeck, Biplane};
  constexpr char kMaterial[] = "Spoilers/Material";
  Resources::Add<Material>(kMaterial, [] { return PaintMaterial(Color::Hex(0xC9CED6)); });
  // Style 0 can be loaded like the others but has no piece, so PartPiece cannot be used for it.
  Resources::Add<Template>(Path(0), [] { return Template{"Spoiler", [](Object&) {}}; });
  for (int style = 1; style <= kStyles; ++style) {
    const auto model = [style] {
      MeshBuilder mesh;
      kRightHalves[style - 1](mesh);
      mesh.MirrorX();
      return mesh;
    };
    AddPart(Path(style), "Spoiler", kMaterial, model, 2 * Wheels::kVisibleTo);
    AddPortraitSprite(fmt::format("Sprites/Spoilers/{}", style), {384, 256}, [style] {
      // Seen from behind, with the sun moved there too, since the trailing edge faces -z.
      Portrait portrait = StudioPortrait({1.25f, 1.2f, -1.55f}, {0.08f, 0.1f, -0.05f});
      portrait.atmosphere.towardsSun = {0.3f, 0.7f, -0.65f};
      portrait.pieces = {PartPiece(Path(style))};
      return portrait;
    });
  }
}

}  // namespace qv::Spoilers
