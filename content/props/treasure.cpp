/*
 * Models coins, a star and crystals in code and uses them twice: as pictures and as pickups in a
 * scene. AddPicture registers a picture under a name with a function that composes it, so
 * RegisterTreasurePictures has to run before TreasurePicture asks for one. AddLoot wraps a
 * standing coin and a crystal in templates and hands them to a LootManager together with the
 * places. Coin, star and crystal all reach one unit from the middle, so the scales and spans below
 * compare directly.
 */
#include "content/props/treasure.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/portrait.h"
#include "engine/scene/resources.h"
#include "gameplay/decorations/rotators.h"
#include "progression/loot/loot_manager.h"

namespace qv {
namespace {

constexpr Surface kGold{.color = Color::Hex(0xFFB300), .gloss = 0.7f, .metal = 0.35f, .glow = 0.12f};
constexpr Surface kPaleGold{.color = Color::Hex(0xFFDD55), .gloss = 0.7f, .metal = 0.3f, .glow = 0.2f};
constexpr Surface kCrystal{.color = Color::Hex(0x00C4F0), .gloss = 1, .metal = 0.3f, .glow = 0.15f};
constexpr Surface kEmerald{.color = Color::Hex(0x25C96F), .gloss = 0.8f, .metal = 0.2f, .glow = 0.12f};

constexpr float kCoinThickness = 0.2f;
constexpr IVec2 kPictureSize{320, 320};

// Facing along z, with its points a unit from the middle.
MeshBuilder Star(float depth, const Surface& surface) {
  // Even corners are the points at radius 1 and odd ones the notches at 0.48, 36 degrees apart;
  // corner(10) has turned through 360 and closes the star.
  const auto corner = [](int i) { return Euler(0, 0, 36.f * float(i)) * Vec3(0, i % 2 ? 0.48f : 1, 0); };
  MeshBuilder star;
  for (int i = 0; i < 10; ++i) {
    star.Triangle({0, 0, depth}, corner(i), corner(i + 1), surface);
    // The back takes its corners in the opposite order, so that it faces away from the front.
    star.Triangle({0, 0, -depth}, corner(i + 1), corner(i), surface);
  }
  return star;
}

// Lying flat, of radius 1.
MeshBuilder Coin() {
  constexpr float kRim = kCoinThickness / 2, kFace = kRim / 2;
  MeshBuilder coin;
  coin.Lathe({{0, -kFace},
              {0.78f, -kFace},
              {0.84f, -kRim},
              {0.96f, -kRim},
              {1, -kFace},
              {1, kFace},
              {0.96f, kRim},
              {0.84f, kRim},
              {0.78f, kFace},
              {0, kFace}},
             24, kGold);
  // Turned from z to y, the star shows on both faces. At a scale of 0.7 its points end within the
  // flat part of the face, which reaches 0.78.
  coin.Append(Star(0.32f, kPaleGold), Placement({}, Euler(90, 0, 0), Vec3(0.7f)));
  return coin;
}

MeshBuilder StandingCoin() {
  MeshBuilder coin;
  coin.Append(Coin(), Placement({}, Euler(-90, 0, 0)));
  return coin;
}

MeshBuilder Crystal() {
  MeshBuilder crystal;
  crystal.Lathe({{0, -1}, {1, 0.25f}, {0.62f, 0.7f}, {0, 0.7f}}, 8, kCrystal, Facets::Flat);
  return crystal;
}

// `stacks` are x, z and how many.
MeshBuilder Coins(std::initializer_list<Vec3> stacks) {
  MeshBuilder pile;
  const MeshBuilder coin = Coin();
  for (const Vec3& stack : stacks) {
    // Coins lie 0.22 apart with the lowest at -1, so a stack of seven ends at 0.32; the sine
    // shifts each sideways by at most 0.06, which keeps the stack from looking like a cylinder.
    for (float i = 0; i < stack.z; ++i) {
      pile.Append(coin, Placement({stack.x + 0.06f * std::sin(i * 2.4f), i * kCoinThickness * 1.1f - 1, stack.y}));
    }
  }
  pile.Append(StandingCoin(), Placement({-0.35f, -0.1f, -1.1f}, Euler(14, -16, 0)));
  return pile;
}

MeshBuilder Crystals() {
  MeshBuilder heap;
  heap.Append(Crystal(), Placement({0, -0.25f, -0.7f}, Euler(0, 10, 0), Vec3(1.05f)));
  for (const float side : {-1.f, 1.f})
    heap.Append(Crystal(), Placement({side * 1.05f, 0.5f, 0.4f}, Euler(0, 0, -side * 24), Vec3(0.8f)));
  return heap;
}

std::shared_ptr<Material> Polish() { return std::make_shared<Material>(Material{"Treasure", Shading::Glossy}); }

// `span` is how many units the picture takes in.
void AddPicture(std::string name, float span, MeshBuilder (*model)()) {
  // The model stays a function until this runs, so registering a picture builds no mesh. The eye
  // keeps its direction and backs off with the span: 3.6 puts it at (0, 1.8, -6.48).
  const auto compose = [span, model] {
    return Portrait{.pieces = {{model().Build(), Polish()}},
                    .atmosphere = {.towardsSun = {-0.5f, 0.7f, -0.6f}, .fogDensity = 0, .studioLights = 0.6f},
                    .eye = Vec3(0, 0.5f, -1.8f) * span};
  };
  Resources::Add<Sprite>(std::move(name), [compose] { return Sprite{PortraitTexture(kPictureSize, compose)}; });
}

Template Pickup(std::string name, const MeshBuilder& model) {
  // Mesh and material are made once, with the template. Trigger and LootItem sit on the root while
  // scale and spin go to the child, so the box neither grows nor turns with the model.
  return {std::move(name), [mesh = model.Build(), material = Polish()](Object& root) {
            root.Add<BoxCollider>(Vec3(0, 1.5f, 0), Vec3(3)).isTrigger = true;
            root.Add<LootItem>();
            Object& coin = root.AddChild("Coin", {0, 1.6f, 0});
            coin.SetLocalScale(Vec3(1.1f));
            coin.Add<MeshRenderer>(mesh, material);
            coin.Add<CraneRotate>(120);
          }};
}

}  // namespace

void RegisterTreasurePictures() {
  // These lambdas have to stay without captures, because AddPicture takes a plain function
  // pointer.
  AddPicture("coins_1", 3.6f, [] { return Coins({{0.6f, 0.4f, 7}}); });
  AddPicture("coins_2", 4.6f, [] { return Coins({{1.15f, 0.1f, 6}, {-1.1f, 0.7f, 8}, {0.3f, 1.9f, 11}}); });
  AddPicture("crystals_1", 2.6f, Crystal);
  AddPicture("crystals_2", 4, Crystals);
  AddPicture("Experience_Level_Icon", 2.4f, [] { return Star(0.35f, kEmerald); });
}

// Expects a registered name, as the loaded sprite is dereferenced at once; the caller gets a copy.
Sprite TreasurePicture(std::string_view name) { return *Resources::Load<Sprite>(name); }

void AddLoot(Scene& scene, std::span<const Vec3> points) {
  Object& holder = scene.Add("Loot");
  auto& loot = holder.Add<LootManager>();
  loot.activeLootsParent = holder;
  loot.goldCoinPrefab = Pickup("Gold Coin", StandingCoin());
  loot.diamondCoinPrefab = Pickup("Diamond Coin", Crystal());
  // A span does not own its points, so they are copied for the manager.
  loot.lootPoints.assign(points.begin(), points.end());
}

}  // namespace qv
