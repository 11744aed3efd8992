/*
 * Triggers backfires and flames on a bench car and counts the crackles, live particles and light
 * that come of them. MountBackfire wires a tailpipe, the crackle sounds, the flame effect and the
 * controller together; the tests of the plain tailpipe mount it alone. Part, Alive and
 * CracklesWithin find things by name below the car mounted last. Events such as a lift-off or a
 * shift come from changing the car's inputs and running frames, so the order of the two matters.
 */
#include "vehicle_fx/exhaust/exhaust.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "tests/support/game/test_bench.h"
#include "vehicle_fx/exhaust/backfire_controller.h"
#include "vehicle_fx/exhaust/exhaust_flame.h"

namespace qv {
namespace {

using Backfire = KVS_OWD2BackfireController;
using enum Backfire::BackfireProfile;
using testing::ElementsAre;
using testing::HasSubstr;

class ExhaustTest : public TestBench {
 protected:
  // adjust runs when all else is wired, so it can take away or spoil one part of a set-up that is
  // otherwise complete.
  Backfire& MountBackfire(Backfire::BackfireProfile profile, const std::function<void(Backfire&)>& adjust = {}) {
    Mount([&](CarController& fitted) {
      AddTailpipe(fitted.Owner(), {0, 0.3f, -2}, 0, 1).externallyControlledBackfire = true;
      const Crackles crackles = AddEngineSounds(fitted, {});
      flames = fitted.Owner().Add<RealisticExhaustFlameVFX>();
      auto& backfire = fitted.Owner().Add<Backfire>();
      backfire.profile = profile;
      backfire.carController = fitted;
      backfire.shortPair = crackles.brief;
      backfire.longPair = crackles.rolling;
      if (adjust) adjust(backfire);
    });
    // High enough for crackles; at 0.3 the tail stays away, as a test below shows.
    SetRevs(0.7f);
    return *car->Owner().Get<Backfire>();
  }

  template <class T>
  T& Part(std::string_view name) const {
    const Ref<Object> part = car->Owner().FindDescendant(name);
    return *Ref<T>(part->Get<T>());
  }

  int Alive(std::string_view layer) const { return Part<ParticleSystem>(layer).LiveCount(); }

  // Each is stopped as it starts, so that the next can be told from it.
  int CracklesWithin(double seconds) {
    auto& source = Part<AudioSource>("OWD2 Backfire Exterior");
    int count = 0;
    // One frame adds one crackle at most, and only the exterior source is counted, muted or not.
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
      Frames();
      count += source.IsPlaying();
      source.Stop();
    }
    return count;
  }

  // The frame with the pedal down is needed, as a lift-off is a change from pressed to released.
  // The release itself is noticed in the frames that the caller runs next.
  void LiftOff() {
    car->throttleInput = 1;
    Frames();
    car->throttleInput = 0;
  }

  // Gears are signed, -1 being a downshift. A crackle that starts in these three frames is not
  // stopped here, so the next CracklesWithin counts it if it still sounds.
  void Shift(int gears) {
    car->currentGear += gears;
    car->changingGear = true;
    Frames(3);
    car->changingGear = false;
  }

  Ref<RealisticExhaustFlameVFX> flames;
};

TEST_F(ExhaustTest, LiftingOffCracklesAsOftenAsTheProfileSays) {
  const std::pair<Backfire::BackfireProfile, int> ofAHundred[] = {
      {Off, 0}, {Stock, 20}, {Sport, 60}, {Aggressive, 100}};
  for (const auto& [profile, expected] : ofAHundred) {
    MountBackfire(profile);
    int count = 0;
    for (int i = 0; i < 100; ++i) {
      LiftOff();
      count += CracklesWithin(0.1);
      car->throttleInput = 1;
      EXPECT_EQ(CracklesWithin(0.6), 0) << "the throttle ends the tail";
    }
    // Odds of 0 and 100 leave nothing to chance and must match exactly. The others get 12 either
    // way, so Stock may give 8 to 32 of 100, about three standard deviations.
    EXPECT_NEAR(count, expected, expected % 100 ? 12 : 0);
  }
}

TEST_F(ExhaustTest, TwoAlikeCarsCrackleApartAndEachGameOtherwise) {
  const auto liftOffs = [&](Backfire& first, Backfire& second) {
    std::array<std::vector<bool>, 2> accepted;
    for (int i = 0; i < 40; ++i) {
      accepted[0].push_back(first.TryTrigger(Backfire::BackfireEvent::LiftOff));
      accepted[1].push_back(second.TryTrigger(Backfire::BackfireEvent::LiftOff));
      // Spaces the attempts out, so that chance decides each one and not the crackle before it.
      Run(0.5);
    }
    return accepted;
  };
  std::vector<std::vector<bool>> games;
  for (const uint64_t seed : {1, 2}) {
    // Reseeding before the cars are mounted makes each seed stand for a new game, in which both
    // cars draw from a known start.
    Random() = RandomStream(seed);
    Backfire& first = MountBackfire(Sport);
    const auto [ofFirst, ofSecond] = liftOffs(first, MountBackfire(Sport));
    EXPECT_NE(ofFirst, ofSecond) << "in the game of seed " << seed;
    games.push_back(ofFirst);
  }
  EXPECT_NE(games[0], games[1]) << "the same car in another game";
}

TEST_F(ExhaustTest, ALiftOffHasATailThatIsHeardFromTheCamerasSeat) {
  // Without the long pair, each crackle of the tail has to come from the short one.
  MountBackfire(Aggressive, [](Backfire& backfire) { backfire.longPair = {}; });
  LiftOff();
  // One crackle for the lift-off itself, and two or three for its tail.
  EXPECT_THAT(CracklesWithin(3), testing::AnyOf(3, 4));
  EXPECT_TRUE(Part<AudioSource>("OWD2 Backfire Interior").mute);

  camera->cameraMode = CarCamera::CameraMode::FPS;
  LiftOff();
  Frames();
  EXPECT_TRUE(Part<AudioSource>("OWD2 Backfire Exterior").mute);
  EXPECT_FALSE(Part<AudioSource>("OWD2 Backfire Interior").mute);
  EXPECT_TRUE(Part<AudioSource>("OWD2 Backfire Interior").IsPlaying());

  SetRevs(0.3f);
  // The one counted is the crackle of the lift-off above, still playing on the exterior source
  // although that is muted. A tail would add to it.
  EXPECT_EQ(CracklesWithin(3), 1) << "and none at low revs";
}

TEST_F(ExhaustTest, AChainOfDownshiftsCracklesOnlyAtItsStart) {
  MountBackfire(Aggressive);
  car->currentGear = 4;
  Frames();
  std::vector<int> crackles;
  // A pause of 0.4 seconds keeps the chain going, so shifts two and three are silent. The 0.8
  // after the third ends it, and the fourth shift crackles as a new start.
  for (const double pause : {0.4, 0.4, 0.8, 0.4}) {
    Shift(-1);
    crackles.push_back(CracklesWithin(pause));
  }
  EXPECT_THAT(crackles, ElementsAre(1, 0, 0, 1));
}

TEST_F(ExhaustTest, OnlyAnAggressiveCarBangsOnTheLimiter) {
  for (const auto profile : {Sport, Aggressive}) {
    MountBackfire(profile);
    car->throttleInput = 1;
    SetRevs(0.99f);
    // Sport must stay at exactly none, while Aggressive may give 7 to 11 bangs in the two seconds.
    EXPECT_NEAR(CracklesWithin(2), profile == Sport ? 0 : 9, profile == Sport ? 0 : 2);
  }
}

TEST_F(ExhaustTest, NitroBurnsBlueAndSilentlyUnlessFlamesAreOff) {
  MountBackfire(Sport);
  car->boostInput = 1;
  Frames();
  const Color glow = Part<Light>("Exhaust Light Pulse").color;
  EXPECT_GT(glow.b, glow.r);
  EXPECT_GT(Alive("Combustion Plume"), 0);
  EXPECT_EQ(CracklesWithin(1), 0);

  car->useExhaustFlame = false;
  // The particles already in the air need this time to die.
  Run(0.3);
  EXPECT_EQ(Alive("Combustion Plume"), 0);
  EXPECT_EQ(Part<Light>("Exhaust Light Pulse").intensity, 0);
}

TEST_F(ExhaustTest, AFlameHasAsManyParticlesAsItsProfileAndSizeGive) {
  constexpr Color kOrange{1, 0.5f, 0}, kBlue{0, 0.8f, 1};

  // Counts are in the order core, plume, halo, sparks. Size feeds the plume, with 4 particles at
  // 1.2 and 6 at 1.76, and sparks come only with the larger orange flame, not with the still
  // larger blue one.
  const struct {
    FlameProfile profile;
    Color color;
    float size;
    std::array<int, 4> particles;
  } cases[] = {{FlameProfile::ExoticHypercar, kOrange, 1.76f, {2, 6, 1, 2}},
               {FlameProfile::ExoticHypercar, kOrange, 1.2f, {2, 4, 1, 0}},
               {FlameProfile::ExoticHypercar, kBlue, 2.3f, {2, 7, 1, 0}},
               {FlameProfile::Stock, kOrange, 1.35f, {1, 2, 1, 0}},
               {FlameProfile::Off, kOrange, 2, {0, 0, 0, 0}}};

  // With the profile off, the controller adds no flames of its own to the counts.
  MountBackfire(Off);
  for (const auto& [profile, color, size, particles] : cases) {
    flames->flameProfile = profile;
    flames->Emit(color, 0.07f, size, 1);
    EXPECT_EQ(
        (std::array{Alive("White-Hot Core"), Alive("Combustion Plume"), Alive("Ignition Halo"), Alive("Hot Sparks")}),
        particles);
    // Lets one flame die out before the next is counted.
    Run(0.5);
  }
}

TEST_F(ExhaustTest, BadSetUpsAreReportedOnce) {
  // One interior clip fewer leaves the short pair uneven, and the controller switches itself off.
  EXPECT_FALSE(
      MountBackfire(Sport, [](Backfire& backfire) { backfire.shortPair.interior->crackleClip.pop_back(); }).Enabled());
  // Taking the errors also empties the list, so the check below sees only what came after.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("invalid short crackle pair")));

  Resources::Remove(RealisticExhaustFlameVFX::FlameShaderResource);
  MountBackfire(Sport).EmitFlame(kWhite, 0.1f, 2, 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("shader could not be loaded")));
}

TEST_F(ExhaustTest, APipeSmokesAtRestAndBurnsForHalfASecondOnTheOverrun) {
  Mount([](CarController& fitted) { AddTailpipe(fitted.Owner(), {}, 0, 1); });
  Run(1);
  EXPECT_GT(Alive("Exhaust"), 0);
  car->speed = 20;
  Run(2);
  EXPECT_EQ(Alive("Exhaust"), 0);

  // High revs with the pedal up are the overrun. The flame is there after 0.3 seconds and gone
  // after 0.7, and takes a new lift-off to return.
  car->engineRPM = 6000;
  Run(0.3);
  EXPECT_GT(Alive("Flame"), 0);
  EXPECT_TRUE(Part<AudioSource>("Exhaust Flame AudioSource").IsPlaying());
  Run(0.4);
  EXPECT_EQ(Alive("Flame"), 0);
  LiftOff();
  Run(0.1);
  EXPECT_GT(Alive("Flame"), 0);
}

TEST_F(ExhaustTest, TheLaterOfTwoExternalFlamesPutsTheLightOut) {
  Mount([](CarController& fitted) { AddTailpipe(fitted.Owner(), {}, 0, 1).externallyControlledBackfire = true; });
  Part<KVS_Exhaust>("Exhaust").EmitExternalFlame(kWhite, 0.05f, 1, 1);
  EXPECT_EQ(Alive("Flame"), 3);
  Run(0.1);
  Part<KVS_Exhaust>("Exhaust").EmitExternalFlame(kWhite, 0.05f, 1, 1);
  Run(0.13);
  // The light still burns 0.23 seconds after the first flame and 0.13 after the second, so the end
  // of the first must not put it out. A tenth of a second later the second has done so.
  EXPECT_EQ(Part<Light>("Flame Light").intensity, 1.5f);
  Run(0.1);
  EXPECT_EQ(Part<Light>("Flame Light").intensity, 0);
}

}  // namespace
}  // namespace qv
