/*
 * Builds the driver, seated at a car's controls or standing, and the portrait that shows a suit.
 * Meshes are modelled once in Wardrobe, where Dyed points every vertex at one half of a two-colour
 * texture, so that a change of suit is only a change of material. Figure sets up the objects
 * common to both poses. Seated adds separate arms and a DriverAvatar to them, while a standing
 * figure has its arms in the body mesh.
 */
#include "content/cars/driver_figure.h"

#include "content/cars/modeller/finishes.h"
#include "content/cars/modeller/shapes.h"
#include "content/cars/parts/car_part.h"
#include "engine/core/service.h"
#include "engine/render/mesh_renderer.h"
#include "packages/avatar/driver_avatar.h"

// Parts are modelled about the eyes.
namespace qv {
namespace {

// Shared by the arm meshes, the standing pose and the avatar, so that joints and meshes agree. A
// hand can be at most 0.63 from its shoulder.
constexpr float kUpperArm = 0.3f, kForearm = 0.33f;
constexpr Vec3 kShoulder{0.185f, -0.25f, -0.05f};
constexpr Vec3 kHips{0, -0.68f, -0.03f};
// The soles are modelled about 1.68 below the eyes, so this height puts them on the parent's
// ground.
constexpr Vec3 kStandingEye{0, 1.68f, 0.03f};
constexpr float kSeatedVisibleTo = 16;

// The stripes' colour is the right half of a suit's texture; this surface marks who reads from there.
constexpr Surface kStripe{.gloss = 1, .painted = true};
constexpr Surface kLeather{Color::Hex(0x3A3D45), 0.25f, 0, 0.3f};
constexpr Surface kGlove{Color::Hex(0x7C828C), 0.2f, 0, 0.3f};
constexpr Surface kVisor{Color::Hex(0x10141C), 1, 0.3f};

std::shared_ptr<Mesh> Dyed(MeshBuilder mesh) {
  for (Vertex& vertex : mesh.vertices) {
    // Chosen before the surface is replaced below, which makes stripes and plain cloth alike. All
    // vertices of one surface share one point of the texture, so no colour bleeds across a face.
    vertex.uv = {vertex.surface == kStripe ? 0.75f : 0.25f, 0.5f};
    if (vertex.surface.painted) vertex.surface = {.glow = 0.12f, .painted = true};
  }
  return mesh.Build();
}

// One level of a part that is stacked from ovals.
struct Oval {
  // The last member moves the oval's centre forwards or back. Two levels at the same height make a
  // flat step, such as a rim.
  float y, halfWidth, halfDepth, z = 0;
};

// Columns start at the front and run round by the right. `surfaceOf` is given those of the right half.
MeshBuilder Stack(std::initializer_list<Oval> ovals, int sides, const MeshBuilder::SurfaceOfCell& surfaceOf) {
  MeshBuilder::Rows rows;
  for (const Oval& oval : ovals) {
    auto& row = rows.emplace_back();
    for (int i = 0; i <= sides; ++i) {
      // The extra last column wraps to angle 0, so it matches the first exactly and leaves no
      // seam.
      const float angle = 2 * kPi * float(i % sides) / float(sides);
      row.emplace_back(-oval.halfWidth * std::sin(angle), oval.y, oval.z + oval.halfDepth * std::cos(angle));
    }
  }
  MeshBuilder mesh;
  // Folds the left half onto the right to keep the pattern symmetric: with 12 sides, column 9 asks
  // for column 2. Row n lies between ovals n and n + 1.
  mesh.Grid(rows, [&](int row, int column) { return surfaceOf(row, std::min(column, sides - 1 - column)); });
  return mesh;
}

MeshBuilder Helmet() {
  MeshBuilder helmet = Stack({{-0.2f, 0.06f, 0.06f, -0.05f},
                              {-0.14f, 0.06f, 0.07f, -0.04f},
                              {-0.14f, 0.095f, 0.135f, -0.01f},
                              {-0.09f, 0.118f, 0.155f, -0.015f},
                              {-0.045f, 0.125f, 0.152f, -0.025f},
                              {0, 0.127f, 0.148f, -0.03f},
                              {0.04f, 0.122f, 0.141f, -0.034f},
                              {0.06f, 0.115f, 0.134f, -0.036f},
                              {0.105f, 0.088f, 0.104f, -0.04f},
                              {0.132f, 0.046f, 0.056f, -0.042f},
                              {0.14f, 0, 0, -0.042f}},
                             16, [](int row, int column) {
                               if (row < 2) return kLeather;
                               // Four columns of 22.5 degrees to each side make the visor cover
                               // the front half, around eye level.
                               if ((row == 4 || row == 5) && column < 4) return kVisor;
                               // A rim, a band above the visor and, on the crown, columns 0 and 7,
                               // which form one stripe from front to back over the middle.
                               return row == 2 || row == 6 || (row > 6 && column % 7 == 0) ? kStripe : kPainted;
                             });
  return helmet;
}

MeshBuilder Torso() {
  return Stack({{-0.84f, 0.06f, 0.05f, -0.04f},
                {-0.75f, 0.175f, 0.115f, -0.04f},
                {-0.63f, 0.158f, 0.105f, -0.035f},
                {-0.59f, 0.155f, 0.105f, -0.035f},
                {-0.42f, 0.18f, 0.125f, -0.035f},
                {-0.34f, 0.19f, 0.125f, -0.04f},
                {-0.24f, 0.195f, 0.1f, -0.055f},
                {-0.195f, 0.13f, 0.08f, -0.06f},
                {-0.165f, 0.05f, 0.05f, -0.055f}},
               12, [](int row, int column) {
                 // The belt comes first, so it interrupts the side stripes in columns 2 and 3.
                 if (row == 2) return kLeather;
                 return row == 4 || row == 7 || (row < 4 && (column == 2 || column == 3)) ? kStripe : kPainted;
               });
}

// Along z from its joint.
MeshBuilder UpperArm() {
  MeshBuilder arm = Turned({{0, -0.06f}, {0.048f, -0.04f}, {0.064f, 0.02f}, {0.06f, 0.09f}}, kForward, 8, kStripe);
  // Starts at the radius and place where the striped cap ends, with the same 8 sides, so the two
  // join. The rounded end passes the elbow to fill the bend.
  arm.Append(Turned({{0.06f, 0.09f}, {0.049f, kUpperArm}, {0, kUpperArm + 0.045f}}, kForward, 8, kPainted));
  return arm;
}

MeshBuilder Forearm() {
  MeshBuilder arm = Turned({{0, -0.04f}, {0.048f, 0}, {0.046f, 0.1f}, {0.035f, 0.22f}}, kForward, 10, kPainted);
  arm.Append(Turned({{0.035f, 0.22f}, {0.038f, 0.225f}, {0.033f, 0.255f}}, kForward, 10, kStripe));
  arm.Append(Turned({{0.033f, 0.255f}, {0.028f, 0.3f}}, kForward, 10, kLeather));
  arm.Append(Pebble({0.058f, 0.082f, 0.095f}, kGlove), Placement({0, 0, kForearm - 0.005f}));
  arm.Append(Pebble({0.026f, 0.026f, 0.06f}, kGlove, 5), Placement({0, 0.04f, kForearm - 0.012f}, Euler(-25, 0, 0)));
  return arm;
}

// Hands on hips, feet apart.
MeshBuilder StandingBody() {
  MeshBuilder leg = Stack({{-1.62f, 0.045f, 0.055f},
                           {-1.5f, 0.052f, 0.058f},
                           {-1.5f, 0.058f, 0.064f},
                           {-1.34f, 0.068f, 0.075f, -0.005f},
                           {-1.2f, 0.066f, 0.072f, 0.012f},
                           {-1.12f, 0.072f, 0.08f, 0.015f},
                           {-0.88f, 0.094f, 0.105f},
                           {-0.72f, 0.082f, 0.1f}},
                          10, [](int row, int) { return row < 2    ? kLeather
                                                        : row == 4 ? kStripe
                                                                   : kPainted; });
  leg.Append(Pebble({0.105f, 0.095f, 0.27f}, kLeather), Placement({0.01f, -1.633f, 0.055f}, Euler(0, 10, 0)));
  // Slants the leg outwards: it moves by about 0.09 at the hip and 0.17 at the ankle. The boot is
  // already attached, so it moves along.
  for (Vertex& vertex : leg.vertices) vertex.position += Vec3(0.02f - 0.095f * vertex.position.y, 0, -0.04f);

  // The hand is about 0.44 from the shoulder, well within reach, so the elbow has to bend; the
  // last argument sends it outwards and back.
  const Vec3 hand(0.185f, -0.68f, 0.03f), elbow = MiddleJoint(kShoulder, hand, kUpperArm, kForearm, {1, 0, -0.45f});
  MeshBuilder body = leg;
  body.Append(UpperArm(), Placement(kShoulder, LookRotation(elbow - kShoulder)));
  body.Append(Forearm(), Placement(elbow, LookRotation(hand - elbow)));
  // Makes the other leg and arm. The torso is whole already, so it is added afterwards.
  body.MirrorX();
  body.Append(Torso());
  return body;
}

MeshBuilder SeatedBody() {
  MeshBuilder body;
  // Only the thighs are modelled, pointing forwards and slightly up. The arms are left out because
  // they move apart from the body.
  body.Append(Turned({{0.09f, 0}, {0.07f, 0.44f}, {0, 0.5f}}, {0.07f, 0.21f, 0.975f}, 6, kPainted),
              Placement(kHips + Vec3(0.09f, 0, 0)));
  body.MirrorX();
  body.Append(Torso());
  return body;
}

// Meshes and default materials that figures share. The colours repeat those of suit 0 in
// suits.cpp, so a figure without a customizer looks like that suit; change them together.
struct Wardrobe {
  std::shared_ptr<Mesh> helmet = Dyed(Helmet()), upperArm = Dyed(UpperArm()), forearm = Dyed(Forearm());
  std::shared_ptr<Mesh> seated = Dyed(SeatedBody()), standing = Dyed(StandingBody());
  std::shared_ptr<Material> suit = std::make_shared<Material>(SuitMaterial(Color::Hex(0x2A3550), Color::Hex(0xFFCC02)));
  std::shared_ptr<Material> shell =
      std::make_shared<Material>(HelmetMaterial(Color::Hex(0xF4F6FA), Color::Hex(0xFFCC02)));
};

DriverFigure Figure(Object& parent, Vec3 eye, const std::shared_ptr<Mesh>& body) {
  const Wardrobe& wardrobe = Service<Wardrobe>();
  Object& root = parent.AddChild("Driver Character", eye);
  // The joint sits at the hips and its child is moved back by as much. The body therefore stays in
  // place about the eyes, but leans from the hips when the joint turns, and takes the helmet
  // along.
  Object& driver = root.AddChild("BodyJoint", kHips).AddChild("Driver", -kHips);
  return {root,
          {&driver.AddChild("Helmet").Add<MeshRenderer>(wardrobe.helmet, wardrobe.shell)},
          {&driver.Add<MeshRenderer>(body, wardrobe.suit)}};
}

}  // namespace

DriverFigure DriverFigure::Seated(Object& parent, Vec3 eye, const Controls& controls) {
  const Wardrobe& wardrobe = Service<Wardrobe>();
  DriverFigure figure = Figure(parent, eye, wardrobe.seated);
  const auto addArm = [&](float side, Object& grip) {
    const Vec3 shoulder = kShoulder * Vec3(side, 1, 1);
    // The arms hang from the root and not from the body joint, so turning that joint does not
    // carry them.
    const DriverAvatar::Arm arm{figure.root.AddChild("Upper Arm", shoulder), figure.root.AddChild("Forearm", shoulder),
                                grip};
    // Listed with the body so that a change of suit reaches the sleeves as well.
    figure.body.push_back(&arm.upper->Add<MeshRenderer>(wardrobe.upperArm, wardrobe.suit));
    figure.body.push_back(&arm.lower->Add<MeshRenderer>(wardrobe.forearm, wardrobe.suit));
    return arm;
  };
  auto& avatar = figure.root.Add<DriverAvatar>();
  avatar.left = addArm(-1, controls.leftGrip);
  avatar.right = addArm(1, controls.rightGrip);
  // These have to match the lengths of the meshes, or hands and elbows would come apart.
  avatar.upperArmLength = kUpperArm;
  avatar.forearmLength = kForearm;
  // Found by the name that Figure gives it.
  avatar.bodyJoint = figure.root.Find("BodyJoint");
  avatar.gearLever = controls.gearLever;
  avatar.gearKnob = controls.gearKnob;
  // Comes after the arms are added, so that they get the same limit as the body and helmet.
  for (MeshRenderer* part : figure.root.GetAllInChildren<MeshRenderer>()) part->visibleTo = kSeatedVisibleTo;
  return figure;
}

DriverFigure DriverFigure::Standing(Object& parent) {
  return Figure(parent, kStandingEye, Service<Wardrobe>().standing);
}

Material SuitMaterial(Color main, Color stripes) {
  const auto dye = [=](Vec2 uv) { return uv.x < 0.5f ? main : stripes; };
  // Four texels, two of each colour: the points 0.25 and 0.75 used by Dyed lie between texels of
  // one colour, so filtering cannot mix them. Mipmaps are off because the smallest would blend
  // both halves.
  return {.name = "Suit",
          .shading = Shading::Glossy,
          .smoothness = 0.2f,
          .texture = Texture::Of(Bitmap::Paint({4, 1}, dye), {.mipmaps = false})};
}

Material HelmetMaterial(Color main, Color stripes) {
  // The same texture layout serves here because the helmet's mesh is dyed like the suit's.
  Material material = SuitMaterial(main, stripes);
  material.name = "Helmet";
  material.smoothness = 1;
  return material;
}

Portrait DriverPortrait(std::shared_ptr<Material> suit, std::shared_ptr<Material> helmet) {
  // Both points are relative to the eyes, as the meshes are used without a scene. Aiming 0.3 below
  // them centres the view on the chest.
  Portrait portrait = StudioPortrait({0.8f, -0.1f, 1.75f}, {0, -0.3f, -0.04f});
  portrait.pieces = {{Service<Wardrobe>().standing, std::move(suit)}, {Service<Wardrobe>().helmet, std::move(helmet)}};
  return portrait;
}

}  // namespace qv
