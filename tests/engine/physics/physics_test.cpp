/*
 * Sets up walls and crates, runs the simulation and checks where bodies end up and what they were
 * told on the way. Wall makes a collider without a body, and Crate a box with a body and a
 * Witness, which notes contacts in order and lets a test act in each physics step or frame.
 * Expected positions follow from the sizes: a crate of side 1 rests half a unit from the surface
 * it touches.
 */
#include "engine/physics/physics.h"

#include "tests/support/engine_test.h"

namespace qv {
namespace {

constexpr Vec3 kCarSize{1.8f, 1.2f, 4.4f};

struct Witness : Component, ContactListener {
  std::vector<std::string> heard;
  Vec3 relativeVelocity, normal;
  int stays = 0;
  std::function<void()> step, update;

  void OnCollisionEnter(const Collision& collision) override {
    heard.push_back("hit");
    relativeVelocity = collision.relativeVelocity;
    normal = collision.points.front().normal;
  }

  void OnCollisionStay(const Collision&) override { ++stays; }

  void OnTriggerEnter(Collider&) override { heard.push_back("enter"); }

  void OnTriggerExit(Collider&) override { heard.push_back("exit"); }

  void OnStep() override {
    if (step) step();
  }

  void OnUpdate() override {
    if (update) update();
  }
};

class PhysicsTest : public EngineTest {
 protected:
  BoxCollider& Wall(Vec3 position, Vec3 size) {
    return *Build([=](Object& wall) { wall.Add<BoxCollider>(Vec3(), size); }, position).Get<BoxCollider>();
  }

  Body& Crate(Vec3 position, Vec3 velocity = {}, Vec3 size = Vec3(1)) {
    Object& crate = Build([](Object&) {}, position);
    crate.Add<BoxCollider>(Vec3(), size);
    crate.Add<Witness>();
    Body& body = crate.Add<Body>();
    // A crate given a speed flies straight, without gravity; one left at rest falls.
    body.usesGravity = velocity == Vec3();
    body.SetVelocity(velocity);
    return body;
  }

  static Witness& WitnessOf(Body& body) { return *body.Owner().Get<Witness>(); }
};

TEST_F(PhysicsTest, ACrateSettlesOnBoxesAndMeshesAndFallsWhenTheGroundGoes) {
  BoxCollider& floor = Wall({0, -0.5f, 0}, {10, 1, 10});
  Build(
      [](Object& ground) {
        // Wound so that both triangles face up. The ray below comes down on the second of them.
        const std::vector<Vertex> corners{{{-5, 0, -5}}, {{-5, 0, 5}}, {{5, 0, 5}}, {{5, 0, -5}}};
        ground.Add<MeshCollider>(std::make_shared<Mesh>(corners, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
      },
      {20, 1, 0});
  Body &onBox = Crate({0, 2, 0}), &onMesh = Crate({20, 3, 0});
  Run(4);
  EXPECT_NEAR(onBox.Owner().Position().y, 0.5f, 0.01f);
  EXPECT_NEAR(onMesh.Owner().Position().y, 1.5f, 0.05f);
  // Exactly zero: a settled crate comes to rest entirely, and its one "hit" shows that it did not
  // bounce off and land again.
  EXPECT_EQ(onBox.Velocity(), Vec3());
  EXPECT_THAT(WitnessOf(onBox).heard, testing::ElementsAre("hit"));
  EXPECT_GT(WitnessOf(onBox).stays, 10);
  EXPECT_NEAR(Physics::Raycast({23, 5, 1}, -kUp, 10).value().distance, 4, 1e-3f);

  // Lowers the floor's top to -3. A crate at rest has to notice that and fall on to -2.5.
  floor.Owner().SetPosition({0, -3.5f, 0});
  Run(3);
  EXPECT_NEAR(onBox.Owner().Position().y, -2.5f, 0.01f);
}

TEST_F(PhysicsTest, DragIsARateAndFrozenAxesHold) {
  // The top lies at 0.05, a little above the crate's underside. With its height frozen the crate
  // is neither lifted nor told of a contact.
  Wall({0, -0.45f, 0}, {10, 1, 1000});
  Body& body = Crate({0, 0.5f, 0});
  body.drag = 1;
  body.frozen = Body::kPositionY | Body::kRotationX | Body::kRotationZ;
  WitnessOf(body).step = [&] {
    // Pulls the speed towards 30 at a rate of 0.5 against a drag of 1. They balance where 0.5 *
    // (30 - v) = v, at v = 10.
    body.SetVelocity(Lerp(body.Velocity(), kForward * 30.f, 0.5f * Clock::kStep));
    body.SetAngularVelocity({0, 0, 1});
  };
  Run(8);
  EXPECT_NEAR(body.Velocity().z, 10, 0.05f);
  EXPECT_EQ(body.Owner().Position().y, 0.5f);
  EXPECT_EQ(body.Owner().Up(), kUp);
  EXPECT_THAT(WitnessOf(body).heard, testing::IsEmpty());
}

TEST_F(PhysicsTest, MotionIsEvenAcrossFramesAndAShiftOfTheWorld) {
  Body& body = Crate({0, 0, 1850}, {0, 0, 90});
  Object& object = body.Owner();
  Frames(3);
  float last = object.Position().z;
  int shifts = 0;
  WitnessOf(body).update = [&] {
    // 90 m/s over 60 frames a second is 1.5 m a frame, however the physics steps fall between the
    // frames.
    EXPECT_NEAR(object.Position().z - last, 1.5f, 0.002f);
    if (object.Position().z >= 1900) {
      object.SetPosition(object.Position() - kForward * 1900.f);
      ++shifts;
    }
    // Read after the shift, so that the jump of 1900 is not taken for movement.
    last = object.Position().z;
  };
  Run(1);
  EXPECT_EQ(shifts, 1);

  WitnessOf(body).update = {};
  object.SetPosition({5, 5, 5});
  body.SetVelocity({});
  Frames();
  // A body that has been placed shows up there at once, with no easing over from its old position.
  EXPECT_EQ(object.Position(), Vec3(5, 5, 5));
}

TEST_F(PhysicsTest, ContinuousBodiesMeetHeadOnAtAnyPhaseOfTheStep) {
  for (int i = 0; i < 12; ++i) {
    // The growing gap makes each pair meet at another fraction of a step. At 111 m/s a body covers
    // 1.85 m a frame, many times the wall's thickness of 0.1.
    const float x = 20.f * i, gap = 30 + 0.27f * i;
    const bool wall = i % 2;
    Body& fast = Crate({x, 0, 0}, {0, 0, 111}, kCarSize);
    fast.continuous = true;
    Object& other =
        wall ? Wall({x, 0, gap}, {10, 3, 0.1f}).Owner() : Crate({x + 0.7f, 0, gap}, {0, 0, -30}, kCarSize).Owner();
    ASSERT_TRUE(RunUntil([&] { return !WitnessOf(fast).heard.empty(); }, 1)) << i;
    // The speed of the other as seen from the fast one: -111 for a standing wall, -30 - 111 = -141
    // for the oncoming car.
    EXPECT_NEAR(WitnessOf(fast).relativeVelocity.z, wall ? -111 : -141, 0.01f) << i;
    EXPECT_NEAR(WitnessOf(fast).normal.z, -1, 0.01f) << i;
    Frames(3);
    EXPECT_LT(fast.Owner().Position().z, other.Position().z) << i;
    fast.Owner().Destroy();
    other.Destroy();
  }
}

TEST_F(PhysicsTest, SlidingAlongBoxesLaidEndToEndCatchesOnNoSeam) {
  // The near faces lie at x = 0.9, which is half the car's width, so it touches them from the
  // start. The row is 600 long, enough for 5 s at a speed of 100.
  for (int i = 0; i < 200; ++i) Wall({1.4f, 0, 3.f * i}, {1, 3, 3}).friction = 0;
  for (const float speed : {3.f, 25.f, 100.f}) {
    Body& body = Crate({0, 0, 3}, {0, 0, speed}, kCarSize);
    body.continuous = true;
    WitnessOf(body).step = [&] { body.AddForce(kRight * 30.f); };
    Run(5);
    EXPECT_NEAR(body.Velocity().z, speed, speed * 0.02f);
    EXPECT_NEAR(body.Owner().Position().x, 0, 0.05f);
    // Out of the way before the next body starts from the same place.
    body.Owner().SetActive(false);
  }
}

TEST_F(PhysicsTest, TriggersNoticeAndLayersAndSwitchesLetThrough) {
  Wall({0, 0, 5}, Vec3(2)).isTrigger = true;
  Wall({0, 0, 10}, Vec3(2)).Owner().SetLayer(3);
  Wall({0, 0, 15}, Vec3(2)).SetEnabled(false);
  Wall({0, 0, 20}, Vec3(2));
  Physics::SetLayersCollide(0, 3, false);
  Body& body = Crate({}, {0, 0, 10});
  Run(3);
  EXPECT_THAT(WitnessOf(body).heard, testing::ElementsAre("enter", "exit", "hit"));
  // The last wall's face is at 19, and the crate's centre stops half a unit before it.
  EXPECT_NEAR(body.Owner().Position().z, 18.5f, 0.05f);

  body.detectsCollisions = false;
  body.SetVelocity({0, 0, 10});
  Run(1);
  EXPECT_GT(body.Owner().Position().z, 28);
}

TEST_F(PhysicsTest, RaysFindTheNearestThatTheyAreAskedFor) {
  Wall({0, 0, 5}, Vec3(2)).isTrigger = true;
  Wall({0, 0, 10}, Vec3(2)).Owner().SetLayer(3);
  Body& pooled = Crate({0, 0, 20});
  const auto distance = [](auto... options) {
    const auto hit = Physics::Raycast({}, kForward, 50, options...);
    // Stands for no hit, as no distance is negative.
    return hit ? hit->distance : -1;
  };
  EXPECT_EQ(distance(kAllLayers, Physics::Triggers::Hit), 4);
  EXPECT_EQ(distance(), 9);
  EXPECT_EQ(Physics::Raycast({}, kForward, 50)->normal, -kForward);
  EXPECT_EQ(distance(MaskOf(0)), 19.5f);
  pooled.Owner().SetActive(false);
  EXPECT_EQ(distance(MaskOf(0)), -1);
  // Moved and scaled while inactive, the collider must come back at its new place and size: 30
  // less half of 4 is 28.
  pooled.Owner().SetPosition({0, 0, 30});
  pooled.Owner().SetLocalScale(Vec3(4));
  pooled.Owner().SetActive(true);
  EXPECT_EQ(distance(MaskOf(0)), 28);
}

}  // namespace
}  // namespace qv
