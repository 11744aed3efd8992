/*
 * Draws small scenes offscreen and reads back single pixels, or counts the draw calls. The fixture
 * gives a camera at the origin and a black, sunless, fogless world, so that light in a picture
 * comes from what a test adds. Panel puts up a square facing the camera, Flat gives it a colour
 * that no lamp alters, and Pixel draws a new picture at each call, so a change made between two
 * calls shows in the second.
 */
#include "engine/render/renderer.h"

#include <chrono>
#include <thread>

#include "engine/host/application.h"
#include "engine/host/offscreen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/light_pool.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/portrait.h"
#include "engine/render/shader_program.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr IVec2 kSize{96, 64};
// The two outer pixels look along x / z of about 0.44 to either side, which is x = 2.2 at depth 5
// and 1.76 at depth 4. Panels and sparks are placed to match.
constexpr IVec2 kMiddle{48, 32}, kLeft{24, 32}, kRightSide{72, 32};

MATCHER_P(Shows, color, "") {
  *result_listener << fmt::format("it is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
  // Alpha counts as well, so a colour that is right but see-through does not match.
  const Color error = arg - color;
  return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b), std::abs(error.a)}) < 0.03f;
}

// A square that faces a camera looking along +z.
std::shared_ptr<Mesh> Square(float size) {
  const float h = size / 2;
  // Wound so that its front and its normals face back along -z, towards the camera.
  MeshBuilder square;
  square.Quad({-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, kPainted);
  return square.Build();
}

std::shared_ptr<Material> Flat(Color color, Blend blend = Blend::Opaque) {
  return std::make_shared<Material>(Material{.shading = Shading::Unlit, .blend = blend, .color = color});
}

// A camera at the origin, in the dark.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    App().screenSize = kSize;
    // Members are initialised before the constructor's body, so the environment is already there
    // to be darkened.
    air = {.zenith = kBlack, .horizon = kBlack, .ground = kBlack, .sunIntensity = 0, .fogDensity = 0};
  }

  Object& At(Vec3 position) {
    return Build([](Object&) {}, position);
  }

  MeshRenderer& Panel(Vec3 position, std::shared_ptr<Material> material, float size = 2) {
    return At(position).Add<MeshRenderer>(Square(size), std::move(material));
  }

  static Color Pixel(IVec2 pixel = kMiddle) { return Offscreen::Photograph().At(pixel); }

  Camera& camera = At({}).Add<Camera>();
  Atmosphere& air = At({}).Add<Environment>().atmosphere;
};

TEST_F(Drawing, NearerThingsHideFartherOnesAndGlassBlendsFarToNear) {
  Panel({0, 0, 3}, Flat(kRed.WithAlpha(0.5f), Blend::Alpha));
  Panel({0, 0, 4}, Flat(kGreen.WithAlpha(0.5f), Blend::Alpha));
  Panel({0, 0, 5}, Flat(kBlue));
  Panel({0, 0, 6}, Flat(kWhite));
  // Half green over blue is (0, 0.5, 0.5), and half red over that is (0.5, 0.25, 0.25). Blending
  // in the order the panels were added would give (0.25, 0.5, 0.25). The white one is hidden by
  // the blue.
  EXPECT_THAT(Pixel(), Shows(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, RightIsRightEvenFarFromTheOriginAndAMirrorSwapsIt) {
  // Floats lie 0.125 apart here, so the picture only comes out right if places are taken relative
  // to the camera before they are rounded.
  camera.Owner().SetPosition({0, 0, 2e6f});
  camera.Owner().AddChild("Panel", {2, 0, 5}).Add<MeshRenderer>(Square(2), Flat(kRed));
  EXPECT_THAT(Pixel(kRightSide), Shows(kRed));
  EXPECT_NEAR(camera.WorldToScreen({2, 0, 2e6f + 5}).x, 70, 1);

  Camera& mirror = camera.Owner().Add<Camera>();
  mirror.target = Texture::Target(kSize);
  mirror.mirrored = true;
  Offscreen::Draw();
  EXPECT_THAT(mirror.target->ReadBack().At(kLeft), Shows(kRed));
  EXPECT_THAT(mirror.target->ReadBack().At(kRightSide), Shows(kBlack));
}

TEST_F(Drawing, WhatCannotBeSeenIsNotSubmitted) {
  Offscreen::Draw();
  // The sky costs draws of its own, so the counts below are compared with this one.
  const int skyAlone = Renderer::Counted().drawCalls;
  for (Vec3 outside : {Vec3(0, 0, -5), {30, 0, 5}, {0, 30, 5}, {0, 0, 1100}}) Panel(outside, Flat(kRed));
  // At 50 it is past its limit of 40, and the next, at 30, is still too near for its own. The two
  // after that drop out by quality and by layer.
  Panel({0, 0, 50}, Flat(kRed)).visibleTo = 40;
  Panel({0, 0, 30}, Flat(kRed)).visibleFrom = 40;
  Panel({0, 0, 5}, Flat(kRed)).minQuality = 3;
  Panel({0, 0, 5}, Flat(kRed)).Owner().SetLayer(3);
  camera.visibleLayers = ~MaskOf(3);
  Offscreen::Draw();
  EXPECT_EQ(Renderer::Counted().drawCalls, skyAlone);

  Renderer::Settings().quality = 3;  // brings in its own panel, and the near model from further off
  Offscreen::Draw();
  EXPECT_EQ(Renderer::Counted().drawCalls, skyAlone + 2);
}

TEST_F(Drawing, AtTheFarPlaneAThingHasBecomeTheSkyBehindIt) {
  air = {.clouds = 0.5f};
  camera.Owner().SetRotation(Euler(-25, 0, 0));
  const Color sky = Pixel();
  Object& tower = camera.Owner().AddChild("Tower");
  tower.Add<MeshRenderer>(Square(400), Flat(kRed));
  for (float farClip : {100.f, 1000.f}) {
    camera.farClip = farClip;
    // Just inside the far plane, so the tower is still drawn but must have faded into the sky's
    // colour. Otherwise things would pop into view there. At 0.3 of the distance it must still
    // stand out.
    tower.SetLocalPosition({0, 0, farClip * 0.995f});
    EXPECT_THAT(Pixel(), Shows(sky));
    tower.SetLocalPosition({0, 0, farClip * 0.3f});
    EXPECT_THAT(Pixel(), testing::Not(Shows(sky)));
  }
}

TEST_F(Drawing, ASpotLightsTheGroundOnlyInItsBeamAndOnItsLayers) {
  Panel({0, 0, 5}, std::make_shared<Material>(Material{.shading = Shading::Ground}), 20);
  // Stands at x = -2 and shines straight ahead, so its beam meets the panel around the left pixel
  // and does not reach the right one.
  Light& lamp = At({-2, 0, 0}).Add<Light>();
  lamp.kind = Light::Kind::Spot;
  EXPECT_GT(Pixel(kLeft).r, 0.5f);
  EXPECT_THAT(Pixel(kRightSide), Shows(kBlack));
  // The panel is not on layer 5, so the lamp passes it by.
  lamp.litLayers = MaskOf(5);
  EXPECT_THAT(Pixel(kLeft), Shows(kBlack));
}

TEST_F(Drawing, ALightPoolBrightensTheGroundBeforeItsLampUnlessSomethingStandsOnIt) {
  Panel({0, 0, 5}, Flat(kBlack), 20);
  // A hair in front of the panel, so that the pool lies on it as on a road. The middle pixel is 3
  // units along its length of 6.
  Object& lamp = At({0, -3, 4.9f});
  lamp.SetRotation(Euler(-90, 0, 0));  // reaching up the panel
  LightPool& pool = lamp.Add<LightPool>();
  pool.color = kRed;
  pool.length = 6;
  pool.width = 6;
  EXPECT_GT(Pixel().r, 0.15f);
  EXPECT_THAT(Pixel(kLeft), Shows(kBlack)) << "beyond its edge";
  pool.brightness = 0;
  EXPECT_THAT(Pixel(), Shows(kBlack));
  pool.brightness = 1;
  Panel({0, 0, 3}, Flat(kBlack), 20);
  EXPECT_THAT(Pixel(), Shows(kBlack));
}

TEST_F(Drawing, AnOwnMaterialChangesNoOtherRenderer) {
  const auto shared = Flat(kRed);
  Panel({-2, 0, 5}, shared);
  // The renderer gets a copy of the shared material to change. Were the shared one changed, the
  // left panel would turn green too.
  Panel({2, 0, 5}, shared).OwnMaterial().color = kGreen;
  EXPECT_THAT(Pixel(kLeft), Shows(kRed));
  EXPECT_THAT(Pixel(kRightSide), Shows(kGreen));
}

TEST_F(Drawing, EveryShadingDrawsAtEveryQualityScaleAndSampleCount) {
  air = {.stars = 1, .clouds = 0.5f};
  At({0, 0, 3}).Add<Light>();
  const auto material = Flat(kRed);
  // White leaves the colour as it is but takes the drawing through the textured path.
  material->texture = Texture::Of(Bitmap(IVec2(2), kWhite));
  Panel({2, 0, 5}, material);
  for (const Renderer::Options options : {Renderer::Options{0, 0.5f, 0}, {3, 0.75f, 64}}) {
    Renderer::Settings() = options;
    for (Shading shading : {Shading::Matte, Shading::Ground, Shading::Glossy, Shading::Unlit}) {
      // The panel holds this same material, so the change shows in the next picture.
      material->shading = shading;
      const Color seen = Pixel(kRightSide);
      // Shadings differ in brightness, so only a clear lead of red over blue is asked for.
      EXPECT_GT(seen.r, seen.b + 0.4f) << "quality " << options.quality << ", shading " << int(shading);
    }
  }
}

TEST_F(Drawing, APortraitIsClearAroundItsSubjectAndMayBeTakenInTheMiddleOfAFrame) {
  const auto picture = Flat(kWhite, Blend::Alpha);
  // The portrait is painted when the texture is first needed, with the frame around it half drawn.
  // The frame's own target and state must be back in place afterwards.
  picture->texture = PortraitTexture({32, 32}, [] { return Portrait{.pieces = {{Square(1), Flat(kGreen)}}}; });
  Panel({0, 0, 3}, picture, 6);
  Panel({0, 0, 4}, Flat(kRed), 20);
  const Bitmap frame = Offscreen::Photograph();
  EXPECT_THAT(frame.At(kMiddle), Shows(kGreen));
  // This pixel falls on the picture's margin, where the red panel behind has to show through.
  EXPECT_THAT(frame.At({8, 32}), Shows(kRed));
}

TEST_F(Drawing, FlaresParticlesAndDebugLinesShowUnlessSomethingStandsBeforeThem) {
  App().development = true;
  At({-2.2f, 0, 5}).Add<LensFlare>();
  ParticleSystem& sparks = At({}).Add<ParticleSystem>();
  sparks.material = Flat(kWhite, Blend::Additive);
  sparks.Emit({.position = {2.2f, 0, 5}});
  // x = 0.045 is the centre of the middle pixel at depth 5, where even a thin line is sure to
  // cover it.
  DebugLines::Line({0.045f, -1, 5}, {0.045f, 1, 5}, kWhite);
  for (IVec2 pixel : {kLeft, kMiddle, kRightSide}) EXPECT_GT(Pixel(pixel).r, 0.3f) << pixel.x;
  // A black panel nearer than the three of them has to hide them, although the sparks and their
  // like only add light.
  Panel({0, 0, 3}, Flat(kBlack), 20);
  for (IVec2 pixel : {kLeft, kMiddle, kRightSide}) EXPECT_THAT(Pixel(pixel), Shows(kBlack));
}

TEST_F(Drawing, ParticlesOfOneMaterialAreDrawnTogetherUnlessSomethingComesBetween) {
  const auto spark = Flat(kWhite, Blend::Additive);
  const auto addSparks = [&](Vec3 position) {
    ParticleSystem& sparks = At({}).Add<ParticleSystem>();
    sparks.material = spark;
    sparks.Emit({.position = position});
  };
  const auto drawCalls = [] {
    Offscreen::Draw();
    return Renderer::Counted().drawCalls;
  };
  // Placed so that the far spark shows at the left pixel and the near one, added next, at the
  // right.
  addSparks({-3.5f, 0, 8});
  const int alone = drawCalls();
  addSparks({1.76f, 0, 4});
  EXPECT_EQ(drawCalls(), alone);
  EXPECT_GT(Pixel(kLeft).r, 0.3f);
  EXPECT_GT(Pixel(kRightSide).r, 0.3f);

  Panel({0, 0, 6}, Flat(kBlue.WithAlpha(0.5f), Blend::Alpha), 20);
  // One more draw for the pane and one because the sparks, now on both sides of it, no longer fit
  // in a single draw.
  EXPECT_EQ(drawCalls(), alone + 2);
  EXPECT_LT(Pixel(kLeft).r, Pixel(kRightSide).r - 0.2f);  // the far sparks are behind the pane, the near ones before it
}

// Opening a list of portraits must not stall a frame for all of them at once.
TEST_F(Drawing, DearTexturesArePaintedAFewAFrameAndShowClearUntilThen) {
  int painted = 0;
  const auto dear = [&](Color color) {
    auto material = Flat(kWhite);
    material->texture =
        Texture::Painted(IVec2(2),
                         [&painted, color] {
                           ++painted;
                           std::this_thread::sleep_for(std::chrono::milliseconds(10));  // more than a frame allows
                           return Bitmap(IVec2(2), color);
                         },
                         {.mipmaps = false, .mayWait = true});
    return material;
  };
  Panel({-1.5f, 0, 4}, dear(kRed), 2);
  Panel({1.5f, 0, 4}, dear(kGreen), 2);
  Offscreen::Draw();
  // One painting uses up the frame's allowance, so the second has to wait for the next frame.
  EXPECT_EQ(painted, 1);
  Offscreen::Draw();
  EXPECT_EQ(painted, 2);
  EXPECT_THAT(Pixel(kLeft), Shows(kRed));
  EXPECT_THAT(Pixel(kRightSide), Shows(kGreen));
}

TEST_F(Drawing, ACardSeenFromBehindCostsNoDraw) {
  const auto drawCalls = [] {
    Offscreen::Draw();
    return Renderer::Counted().drawCalls;
  };
  const int none = drawCalls();
  auto material = Flat(kRed);
  // Seen from behind it would still be drawn, so the saving below comes from facing and not from
  // dropping back faces.
  material->twoSided = true;
  MeshRenderer& card = Panel({0, 0, 4}, material);
  // The direction the card looks in, in its own space. It turns with the object, so after half a
  // turn it points away from the camera.
  card.facing = card.slots[0].mesh->Vertices()[0].normal;
  EXPECT_EQ(drawCalls(), none + 1);
  EXPECT_THAT(Pixel(), Shows(kRed));
  card.Owner().SetLocalRotation(Euler(0, 180, 0));
  EXPECT_EQ(drawCalls(), none);
}

// Without a GPU the driver's copy is in the same memory, and scenery is most of the vertices in a scene. Scenery that
// is not yet drawn holds its vertices only as packed for the driver.
TEST_F(Drawing, AMeshThatIsOnlyDrawnKeepsOnlyItsBounds) {
  MeshBuilder square;
  square.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, kPainted);
  const auto drawn = std::make_shared<Mesh>(square.vertices, square.indices, Mesh::Retained::Bounds);
  const auto kept = square.Build();
  At({-2, 0, 5}).Add<MeshRenderer>(drawn, Flat(kRed));
  At({2, 0, 5}).Add<MeshRenderer>(kept, Flat(kGreen));
  EXPECT_TRUE(drawn->Vertices().empty() && drawn->Indices().empty());
  EXPECT_EQ(drawn->LocalBounds().Size(), Vec3(2, 2, 0));
  EXPECT_THAT(Pixel(kLeft), Shows(kRed));
  // Drawing must not bring the vertices back. The triangle count and the bounds outlast them, and
  // the second picture below has to do with the driver's copy.
  EXPECT_TRUE(drawn->Vertices().empty() && drawn->Indices().empty());
  EXPECT_EQ(drawn->TriangleCount(), 2);
  EXPECT_EQ(drawn->LocalBounds().Size(), Vec3(2, 2, 0));
  EXPECT_EQ(kept->Vertices().size(), 4u);
  EXPECT_THAT(Pixel(kLeft), Shows(kRed));
  EXPECT_THAT(Pixel(kRightSide), Shows(kGreen));
}

// The driver is given 16-bit numbers for the vertices where they suffice, and 32-bit ones beyond.
TEST_F(Drawing, AMeshIsDrawnWholeHoweverManyVerticesItHas) {
  // 16,384 quads take up 65,536 vertices, every number that fits 16 bits. The visible quad then
  // starts at 65,536, and if that were cut to 16 bits it would fall back on the first hidden quad.
  for (const int hidden : {0, 16'384}) {
    for (const Mesh::Retained retained : {Mesh::Retained::Everything, Mesh::Retained::Bounds}) {
      const Engine engine({.screenSize = kSize});
      Scenes::Active().Add("Camera").Add<Camera>();
      MeshBuilder builder;
      // Nine behind the panel's place at 3, which puts them behind the camera.
      for (int i = 0; i < hidden; ++i) builder.Quad({-1, -1, -9}, {-1, 1, -9}, {1, 1, -9}, {1, -1, -9}, kPainted);
      builder.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, kPainted);
      const auto mesh = std::make_shared<Mesh>(builder.vertices, builder.indices, retained);
      Scenes::Active().Add("Panel", {0, 0, 3}).Add<MeshRenderer>(mesh, Flat(kGreen));
      EXPECT_THAT(Offscreen::Photograph().At(kMiddle), Shows(kGreen)) << hidden << " hidden quads";
    }
  }
}

TEST_F(Drawing, AMissingShaderIsReportedByName) {
  Offscreen::Draw();
  // Use answers false instead of throwing, and the log names the path that was looked for.
  EXPECT_FALSE(ShaderProgram("nowhere").Use());
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("shaders/nowhere.vert")));
}

// Without the fixture no engine runs while the mesh and the texture are made. Each round ends its
// engine together with the driver's copies, so the second has to upload both again from what they
// keep themselves.
TEST(Renderer, AMeshAndATextureMayOutliveTheEngineAndServeTheNext) {
  const auto mesh = Square(2);
  const auto material = Flat(kWhite);
  material->texture = Texture::Of(Bitmap(IVec2(2), kGreen));
  for (int run = 0; run < 2; ++run) {
    const Engine engine({.screenSize = kSize});
    Scenes::Active().Add("Camera").Add<Camera>();
    Scenes::Active().Add("Panel", {0, 0, 3}).Add<MeshRenderer>(mesh, material);
    EXPECT_THAT(Offscreen::Photograph().At(kMiddle), Shows(kGreen));
  }
}

}  // namespace
}  // namespace qv
