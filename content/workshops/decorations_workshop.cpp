// What decorates a map, around a pond, seen through a camera that a finger turns.
#include "app/tools/scene_helpers.h"
#include "content/workshops/toolbar.h"
#include "content/workshops/workshops.h"
#include "content/workshops/yard.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/decorations/rotators.h"
#include "gameplay/decorations/surfaces.h"
#include "gameplay/decorations/ui_switch.h"

namespace qv {
namespace {

using namespace Theme;
using Velmorax::MobileWater::VLXStandardFadeDepthFix;
using Velmorax::MobileWater::VLXWaterDepthEnabler;

constexpr float kWaterLevel = 1;
// Half the side of the pond, which is square: 2.5 makes it 5 wide.
constexpr float kPondRadius = 2.5f;

// Keeps the camera still while a finger is on the widget beside it.
class CameraGuard : public Component, public PointerListener {
 public:
  explicit CameraGuard(CameraController& camera) : camera(camera) {}

  // Enter sets the flag and exit clears it, so the camera stays blocked for just as long as the
  // pointer is over this widget.
  void OnPointerEnter(const Pointer&) override { camera->setInputTouchAboveElementsTrue(); }

  void OnPointerExit(const Pointer&) override { camera->setInputTouchAboveElementsFalse(); }

 private:
  Ref<CameraController> camera;
};

// The colour changes along v alone, so 4 pixels of width are enough. One whole sine period fits
// the texture, so its ends meet when it repeats, and the scale of 8 puts eight waves across the
// pond.
std::shared_ptr<Material> Ripples() {
  const auto wave = [](Vec2 uv) {
    return Lerp(Color::Hex(0x1F6FB0), Color::Hex(0x6FC0E8), 0.5f + 0.5f * std::sin(2 * kPi * uv.y));
  };
  return std::make_shared<Material>(
      Material{.texture = Texture::Of(Bitmap::Paint({4, 32}, wave), {.repeat = true}), .textureScale = Vec2(8)});
}

// A pool that brims over: its shore is a sheet of foam that fades away beyond the rim.
VLXStandardFadeDepthFix& AddPond(Scene& scene) {
  MeshBuilder basin, water, shore;
  // Sunk by 0.02, so the top of the box lies at 0.98, under the water at 1. Level surfaces would
  // flicker through each other.
  basin.Box(kUp * (kWaterLevel / 2 - 0.02f), {2 * kPondRadius, kWaterLevel, 2 * kPondRadius}, {Color::Hex(0xB8AE9C)});
  const auto sheet = [](MeshBuilder& mesh, float reach, float height) {
    mesh.Quad({-reach, height, -reach}, {-reach, height, reach}, {reach, height, reach}, {reach, height, -reach}, {});
  };
  sheet(water, kPondRadius, kWaterLevel);
  // Twice the pond's reach, and 0.02 above the water for the same reason.
  sheet(shore, 2 * kPondRadius, kWaterLevel + 0.02f);
  const auto foam = [](Vec2 uv) {
    // The sheet reaches twice as far as the pond, so the rim is at uv 0.75, and 0.25 * 4 = 1.
    // Taking the larger of the two axes makes the foam follow the square rim. It is thickest at
    // 1.1, which is 2.75 from the centre, and gone 0.4 to either side, at 1.75 and 3.75.
    const Vec2 out = glm::abs(uv - 0.5f) * 4.f;  // 1 at the rim
    return kWhite.WithAlpha(0.9f * SmoothStep(0.4f, 0, std::abs(std::max(out.x, out.y) - 1.1f)));
  };

  Object& pond = scene.Add("Pond");
  pond.Add<MeshRenderer>().slots = {
      {water.Build(), Ripples()},
      {shore.Build(), std::make_shared<Material>(Material{.texture = Texture::Of(Bitmap::Paint(IVec2(128), foam))})},
      {basin.Build(), std::make_shared<Material>()}};
  pond.Add<AnimatedUVs>();
  return pond.Add<VLXStandardFadeDepthFix>();
}

// Returns the bar, which lies along `size` on top of a mast.
Object& AddBarOnMast(Scene& scene, std::string name, float x, Vec3 size) {
  // A mast 2 high with its middle at 1 ends at 2, and the child's offset of 1 puts the bar at that
  // height. Callers add the rotator to the returned bar, so the mast stands still.
  Object& mast = Workshop::AddBlock(scene.Add("Mast", {x, 1, 7}), {0.2f, 2, 0.2f}, kMuted);
  return Workshop::AddBlock(mast.AddChild(std::move(name), {0.2f, 1, -0.2f}), size, kGold);
}

// The crate comes to rest on the table's mesh alone.
void AddTable(Scene& scene) {
  Workshop::AddBlock(scene.Add("Table", {-7, 0.5f, 0}), {2, 1, 2}, kTrack).Add<skinnedCollider>().invisibleCollider =
      false;
  // Starts with its underside at 2.5, above a table top at 1, so it visibly drops.
  Object& crate = Workshop::AddBlock(scene.Add("Crate", {-7, 3, 0}), Vec3(1), Color::Hex(0xB9854A));
  crate.Add<BoxCollider>(Vec3(0), Vec3(1));
  crate.Add<Body>().mass = 20;
}

WorldManagerHelper& AddLantern(Scene& scene) {
  Object& lantern = Workshop::AddBlock(scene.Add("Lantern", {7, 1, 0}), {1, 2, 1}, kTrack);
  // The pointer is shared with the renderer, so what the helper does to this material shows on the
  // lantern.
  const auto glass = lantern.Get<MeshRenderer>()->slots.front().material;
  glass->emissive = true;
  auto& helper = lantern.Add<WorldManagerHelper>();
  helper.materialsDatas = {{glass, Color::Hex(0xFF9A30), -1.5f, 1}};
  // Puts the lantern in the state that the "Baking" switch shows at first, which is off.
  helper.SetupWorldForBuild();
  return helper;
}

// It calls `on` or `off` when it is flipped.
void AddSwitch(const Widget& bar, const std::string& name, bool isOn, const Action& on, const Action& off) {
  bar.Text(Plain(name));
  const Widget track = bar.Plate(kTrack, kRound).Sized(96, 56).Named(name);
  // This toggle is put together without AddControl, so its plate has to be opened to fingers here.
  track.Get<Image>().raycastTarget = true;
  auto& toggle = track.Add<Toggle>();
  // Set silently and before subscribing, so neither action runs while the scene is built. The
  // caller has to see to it that the scene already matches isOn.
  toggle.SetOn(isOn, Announce::No);
  // The actions are captured by copy because the caller's are temporaries that are gone once
  // AddSwitch returns. Both need something to run, as there is no check here like the one in
  // Pressable.
  toggle.onValueChanged.Subscribe(toggle, [on, off](bool value) { (value ? on : off).run(); });
  auto& look = track.Add<Dunmarrow::UISwitch>();
  look.toggle = toggle;
  look.background = track;
  look.handle = track.Plate(kText, kRound).Sized(kIcon, kIcon).At(Spot::Centre);
}

}  // namespace

void Workshop::BuildDecorations(Scene& scene) {
  AddYard(scene);
  AddTable(scene);
  auto& shore = AddPond(scene);
  auto& lantern = AddLantern(scene);
  AddBarOnMast(scene, "Jib", -5, {4, 0.2f, 0.2f}).Add<CraneRotate>(30);
  AddBarOnMast(scene, "Sky Wheel", 0, {3, 0.3f, 0.1f}).Add<SkyRotate>(45);
  AddBarOnMast(scene, "Blade", 5, {0.1f, 3, 0.3f}).Add<WindRotate>();

  Object& eye = scene.Add("Camera", {0, 6, -13});
  auto& orbit = eye.Add<CameraController>();
  // One unit up is the height of the water, so the camera looks at the middle of its surface.
  orbit.target = scene.Add("Focus", kUp);
  orbit.xSpeed = orbit.ySpeed = 100;
  orbit.yMinLimit = 5;
  eye.LookAt(orbit.target->Position());
  auto& camera = eye.Add<Camera>();
  camera.farClip = 60;
  eye.Add<VLXWaterDepthEnabler>().EnableDepthTexture();

  const Widget bar = Toolbar(scene);
  // The bar's own plate must take touches, or the guard added next would hear nothing between the
  // switches.
  bar.Get<Image>().raycastTarget = true;
  bar.Add<CameraGuard>(orbit);
  AddSwitch(bar, "Baking", false, ACTION(lantern, SetupWorldForLightmapBaking), ACTION(lantern, SetupWorldForBuild));
  AddSwitch(bar, "Solid shore", true, ACTION(shore, ApplyStandardFadeWithDepth),
            ACTION(shore, RestoreNormalStandardFade));
  // Comes after EnableDepthTexture, as the sprite is made from what camera.depthTexture holds at
  // this moment.
  bar.Picture({camera.depthTexture}).Sized(384, 216);
}

}  // namespace qv
