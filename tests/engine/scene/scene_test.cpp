/*
 * Exercises scenes, components, references, the clock, routines and resources by building objects,
 * advancing frames and comparing what was recorded. Diarist adds a word to a shared diary at each
 * callback, and reading the diary empties it, so an expectation covers just what happened since
 * the last read. The order of the words is therefore the order of the calls. Errors are taken from
 * the log in the same emptying way.
 */
#include "engine/scene/resources.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes down all that happens to it.
class Diarist : public Component {
 public:
  // Run after the callback's word is written, so whatever a hook sets off appears later in the
  // diary.
  std::function<void()> whenCreated, whenUpdated;

  Diarist(std::string name, std::string& diary) : name(std::move(name)), diary(diary) {}

 protected:
  void OnCreate() override { Note("create", whenCreated); }

  void OnEnable() override { Note("enable"); }

  void OnStart() override { Note("start"); }

  void OnUpdate() override { Note("update", whenUpdated); }

  void OnDisable() override { Note("disable"); }

  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what, const std::function<void()>& then = {}) {
    diary += name + "." + what + " ";
    if (then) then();
  }

  std::string name;
  std::string& diary;
};

struct Follower : Component {
  Ref<Object> leader, spare;
  int steps = 0;

  // A reference named here and left unset is reported when its scene loads, as "Follower.spare is
  // not wired".
  NEEDS_WIRING(leader, spare)

  void OnStep() override { ++steps; }
};

struct Diary {
  std::string diary;

  std::string Read() { return std::exchange(diary, {}); }
};

// Diary is the first base so that it is built before EngineTest and outlives it; a component
// destroyed in the teardown can still write through its reference.
class SceneTest : protected Diary, public EngineTest {};

TEST_F(SceneTest, ATemplateWakesOnceWiredInTheOrderItWasBuilt) {
  Object& root = Build([&](Object& built) {
    built.AddChild("child").Add<Diarist>("a", diary);
    built.Add<Diarist>("b", diary);
    // A disabled component is still created with the rest, but gets no enable, start or update.
    built.Add<Diarist>("off", diary).SetEnabled(false);
    EXPECT_EQ(Read(), "");
  });
  EXPECT_EQ(Read(), "a.create b.create off.create a.enable b.enable ");
  Frames();
  EXPECT_EQ(Read(), "a.start b.start a.update b.update ");

  // Hiding and showing gives a.disable and a.enable but no second a.start, since a component
  // starts once.
  root.Find("child")->SetActive(false);
  Frames();
  root.Find("child")->SetActive(true);
  Frames();
  EXPECT_EQ(Read(), "a.disable b.update a.enable a.update b.update ");
}

TEST_F(SceneTest, WhatIsHiddenDuringCreationWaitsUntilItIsShown) {
  Object& root = Build([&](Object& built) {
    // The manager is created first and hides the screen before its turn comes, which puts off the
    // screen's creation as well as its enabling.
    built.Add<Diarist>("manager", diary).whenCreated = [&built] { built.Find("screen")->SetActive(false); };
    built.AddChild("screen").Add<Diarist>("screen", diary);
  });
  EXPECT_EQ(Read(), "manager.create manager.enable ");
  // Creation catches up inside this call; no frame runs before the read.
  root.Find("screen")->SetActive(true);
  EXPECT_EQ(Read(), "screen.create screen.enable ");
}

TEST_F(SceneTest, ReferencesEmptyAtTheEndOfTheFrameAndUsingOneIsReported) {
  Object& doomed = Scenes::Active().Add("doomed");
  const Ref<Diarist> victim = doomed.AddChild("child").Add<Diarist>("v", diary);
  Diarist& user = Scenes::Active().Add("user").Add<Diarist>("u", diary);
  // Asks for the same component's end three times in one update. The reference stays usable
  // between the requests because removal waits for the end of the frame, and v.disable and
  // v.destroy are still written once each.
  user.whenUpdated = [&] { victim->Owner().Destroy(), victim->Remove(), doomed.Destroy(); };
  Read();
  Frames();
  EXPECT_EQ(Read(), "v.start u.start v.update u.update v.disable v.destroy ");
  EXPECT_FALSE(victim);
  Frames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("[Diarist] user: used an empty reference to Diarist"));
}

TEST_F(SceneTest, ASingleLoadReplacesAllButSurvivorsAndReportsWhatIsNotWired) {
  Scenes::Register(1, "Garage", [&](Scene& scene) {
    Object& menu = scene.Add("menu");
    menu.Add<Follower>().leader = menu;
    // Asks for a second scene in the middle of the first one's creation. The expected order has
    // Garage fully enabled before Hud is created, and both awake before either starts.
    menu.Add<Diarist>("g", diary).whenCreated = [] { Scenes::LoadAdditive("Hud"); };
  });
  Scenes::Register(2, "Hud", [&](Scene& scene) { scene.Add("hud").Add<Diarist>("h", diary); });
  const Ref<Object> survivor = Scenes::Active().Add("survivor"), old = Scenes::Active().Add("old");
  Scenes::KeepAcrossLoads(*survivor);
  Scenes::Load(1);
  Frames();
  EXPECT_EQ(Read(), "g.create g.enable h.create h.enable g.start h.start g.update h.update ");
  EXPECT_TRUE(survivor && !old);
  EXPECT_EQ(Scenes::Active().Name(), "Garage");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("[Scene] Garage: Follower.spare is not wired"));
}

TEST_F(SceneTest, StepsFollowGameTimeAndAStallIsClamped) {
  const Follower& counter = Scenes::Active().Add("counter").Add<Follower>();
  Run(1);
  EXPECT_NEAR(counter.steps, 50, 1);
  int before = counter.steps;
  Clock::SetScale(0);
  Run(1);
  EXPECT_EQ(counter.steps, before);
  Clock::SetScale(1);
  // A 30-second stall counts as 1/8 s: at 50 steps a second that is 6.25, so 6 steps, or 7 with
  // the remainder carried over.
  engine.Tick(30);
  EXPECT_LE(counter.steps - before, 7);  // an eighth of a second, and what the last frame left over

  // A slow machine still keeps to the clock.
  for (const int framesASecond : {8, 7, 20}) {
    SCOPED_TRACE(framesASecond);
    before = counter.steps;
    const double start = Clock::Now();
    for (int frame = 0; frame < framesASecond; ++frame) engine.Tick(1.0 / framesASecond);
    // At 7 frames a second each frame lasts 0.143 s and is cut to 0.125 s, so the clock gains
    // 0.875 s instead of 1. At 8 the frame is exactly the limit and nothing is lost.
    EXPECT_NEAR(Clock::Now() - start, framesASecond == 7 ? 1.0 / 8 * 7 : 1.0, 1e-6);
    EXPECT_NEAR(counter.steps - before, 50 * (Clock::Now() - start), 1);
  }
}

TEST_F(SceneTest, ChildrenFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
  Object& parent = Scenes::Active().Add("parent", {0, 0, 10}, Euler(0, 90, 0));
  Object& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 0, 10)), 1e-5f);
  parent.SetLocalScale(Vec3(2));
  // Leaving the parent keeps the world pose and scale: the quarter turn takes local z to world x,
  // and the doubled scale puts the child 2 away.
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 10)), 1e-5f);
  EXPECT_EQ(child.WorldScale(), Vec3(2));

  // Floats near 4e6 are 0.25 apart, so an offset of 0.01 * 2 would vanish in a world position. It
  // survives because the matrix is taken relative to the parent's precise position.
  parent.SetPose({0, 0, 4e6f}, {});
  const Object& lamp = parent.AddChild("lamp", {0, 0, 0.01f});
  EXPECT_NEAR(lamp.WorldMatrix(parent.PrecisePosition())[3].z, 0.02f, 1e-6f);
}

Routine Pause(std::string* diary, float seconds) {
  co_await Seconds(seconds);
  *diary += "game ";
}

Routine Story(std::string* diary, Object* owner) {
  *diary += "begun ";
  co_await RealSeconds(1);
  *diary += "real ";
  co_await Pause(diary, 1);
  // Hiding the owner ends the routine at its next wait, not on the spot, so "hidden" is written
  // and "never" is not.
  owner->SetActive(false);
  *diary += "hidden ";
  co_await NextFrame();
  *diary += "never ";
}

TEST_F(SceneTest, ARoutineKeepsToItsClocksAndEndsWithItsObject) {
  Object& object = Scenes::Active().Add("teller");
  Component& teller = object.Add<Component>();
  Clock::SetScale(0);
  // Runs at once up to the first wait, which is why "begun" is there before any frame.
  const RoutineHandle story = teller.StartRoutine(Story(&diary, &object));
  teller.StartRoutine(Pause(&diary, 0.5f)).Stop();
  // Disabling the component leaves its routine running; hiding the object is what ends it.
  teller.SetEnabled(false);
  EXPECT_EQ(Read(), "begun ");
  // With the scale at 0 the real second passes, but the game second inside Pause does not begin to
  // count.
  Run(5);
  EXPECT_EQ(Read(), "real ");
  Clock::SetScale(1);
  Frames(59);
  EXPECT_EQ(Read(), "");
  Frames();
  // Showing the object again must not revive the routine, or "never" would follow.
  object.SetActive(true);
  Run(1);
  EXPECT_EQ(Read(), "game hidden ");
  EXPECT_FALSE(story.IsRunning());
}

TEST_F(SceneTest, ResourcesAreSharedTypedAndABadFileIsReportedOnce) {
  int made = 0;
  Resources::Add<int>("number", [&] { return ++made; });
  const auto held = Resources::Load<int>("number");
  // The held value keeps the resource in use, so the next load finds the same one instead of
  // making another.
  Resources::ReleaseUnused();
  EXPECT_EQ(Resources::Load<int>("number"), held);
  EXPECT_FALSE(Resources::Load<float>("number"));

  EXPECT_THROW(Resources::AddVerified([] { Resources::AddData<std::vector<int>>("list", "config.json"); }), DataError);
  EXPECT_FALSE(Resources::Keep<std::vector<int>>("list"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("config.json: the whole must be a list")));
  // A second request fails again, but silently, as the failure has already been reported.
  EXPECT_FALSE(Resources::Keep<std::vector<int>>("list"));
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace qv
