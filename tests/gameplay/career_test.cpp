/*
 * Plays career levels through the real screens and checks goals, outcomes, rewards, unlocking and
 * the level menu. Most tests overwrite a level's goals, start it on an emptied road and write the
 * player's totals directly, so that an outcome takes seconds. The last suite instead drives each
 * chapter with an automatic driver against the levels' own goals and adds up the gold. Chapters
 * and levels are counted from 0 in the code, so level 11 is a chapter's last.
 */
#include <fmt/format.h>

#include <ranges>
#include <set>

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "content/maps/highway_map.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"
#include "engine/ui/inspector.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/hud/game_results_controller.h"
#include "packages/device/local_game_services.h"
#include "progression/levels/experience.h"
#include "services/game_services.h"
#include "tests/support/game/offline_test.h"
#include "tools/pilot/highway_driver.h"

namespace qv {
namespace {

using Goals = LevelsManager::LevelRequirements;

// Launches the game once per test, on the first start; later starts reuse the same running game,
// so goals written earlier stay in place.
class Career : public OfflineTest {
 protected:
  // Runs the level with these goals in place of its own, and no traffic.
  void StartWith(const Goals& goals, int chapter = 0, int level = 2) {
    if (!pilot) LaunchToHome();
    // The goals must be in place before the level starts, and they replace the whole entry: a
    // field left out of `goals` takes its default, not the level's former value.
    LevelsManager::Instance()->chapters[chapter].levels[level] = goals;
    StartLevel(chapter, level);
    // Stopping the traffic does not remove the cars already made, so those are switched off one by
    // one.
    Traffic().animateNow = false;
    for (const auto& car : Traffic()._trafficCars) car->Owner().SetActive(false);
  }

  // The two frames let the game notice the new score and redraw its figures before a test reads
  // them.
  void Reach(float score) {
    Player().score = score;
    pilot->Frames(2);
  }

  void AnswerResults() {
    AwaitScreenPastAds("gameResultsScreen");
    Tap("SkipCashMultiplier");
    pilot->Wait(0.6);
  }

  // The cast is to a reference, so a different service would throw instead of passing for a
  // missing achievement.
  static bool HasChapterAchievement(int chapter) {
    return dynamic_cast<LocalGameServices&>(NativeGameServices()).Progress(Achievement::kChapters[chapter]) == 100;
  }
};

TEST_F(Career, EachGoalCountsOnlyUpToItself) {
  StartWith({.score = 5000, .distance = 3, .totalTime = 66});
  Player().distance = 1.5f;
  Reach(2000);
  // The figures fit a kilometre weighing as much as 1000 points: (2000 + 1500) / 8000 is 43.75%,
  // cut to 43. With the score capped at its goal, (5000 + 1500) / 8000 gives 81; without the cap
  // the extra points would hide the distance still to go.
  EXPECT_EQ(TextOf("percentText"), "43");
  EXPECT_EQ(TextOf("Goal:Distance"), "1.50/3.00");
  EXPECT_EQ(TextOf("Goal:Time limit"), "01:05");
  EXPECT_FALSE(Shows("Goal:Near misses"));

  Reach(20000);
  EXPECT_EQ(TextOf("Goal:Score"), "5000/5000");
  EXPECT_EQ(TextOf("percentText"), "81");
  EXPECT_LT(pilot->FindWidget("Goal:Score")->rect.min.y, pilot->FindWidget("Goal:Distance")->rect.min.y);
}

TEST_F(Career, AGoalReadsAsReachedOnlyOnceItIs) {
  StartWith({.distance = 1.5f, .highSpeed = 10, .oppositeWay = 5});
  // Each total is just short in a way that rounding would hide: 1.4985 would read as 1.50, 9.77 as
  // 10 and 4.6 as 5. The figures must be cut instead, and the percentage must stay below 100.
  Player().distance = 1.4985f;
  Player().highSpeedTotal = 9.77f;
  Player().opposideDirectionTotal = 4.6f;
  pilot->Frames(2);
  for (const auto& [row, shown] : {std::pair{"Goal:Distance", "1.49/1.50"},
                                   {"Goal:High speed", "9/10"},
                                   {"Goal:Opposite side", "4/5"},
                                   {"percentText", "99"}}) {
    EXPECT_EQ(TextOf(row), shown) << row;
  }

  Player().distance = 1.5f;
  Player().highSpeedTotal = 10;
  Player().opposideDirectionTotal = 5;
  pilot->Frames(2);
  EXPECT_EQ(TextOf("Goal:Opposite side"), "5/5");
  EXPECT_TRUE(ShowsText("LEVEL COMPLETED"));
}

TEST_F(Career, EachGoalHasOneRowWithOneFigure) {
  // Counts the widgets whose text is exactly the caption, so a goal's row and a streak's row for
  // the same thing would give 2.
  const auto rowsOf = [](std::string_view caption) {
    return std::ranges::count(InspectWidgets(), caption, &WidgetInfo::text);
  };
  StartWith({.highSpeed = 15, .oppositeWay = 5});
  SendCar(HighwayMap::kLaneCentres[1], 150);
  pilot->Wait(1.5);
  EXPECT_EQ(TextOf("Goal:High speed"), "1/15");
  EXPECT_EQ(rowsOf("HIGH SPEED"), 1);
  EXPECT_EQ(rowsOf("OPPOSITE SIDE"), 1);

  StartOnEmptyRoad();
  SendCar(HighwayMap::kLaneCentres[1], 150);
  pilot->Wait(1);
  EXPECT_EQ(rowsOf("HIGH SPEED"), 1) << "the streak, outside a career";
  EXPECT_EQ(rowsOf("OPPOSITE SIDE"), 1);
}

TEST_F(Career, TheFirstOutcomeStands) {
  StartWith({.score = 100, .totalTime = 2}, 0, 2);
  Reach(100);
  // This runs past the limit of 2 seconds, which must not turn the completed level into a failed
  // one.
  pilot->Wait(3);
  EXPECT_TRUE(ShowsText("LEVEL COMPLETED") && !ShowsText("LEVEL FAILED"));

  // A different level is used because level 2 is already completed; level 5 must still be
  // uncompleted after its late score.
  StartWith({.score = 100, .totalTime = 1}, 0, 5);
  pilot->Wait(1.5);
  Reach(100);
  EXPECT_TRUE(ShowsText("LEVEL FAILED") && !Car().canControl);
  EXPECT_FALSE(LevelsManager::IsLevelCompleted(0, 5));
}

TEST_F(Career, AFailedLevelPaysNothingAndLeadsBackToItOrHome) {
  StartWith({.distance = 5, .totalTime = 2}, 0, 5);
  // Read before the first failure and compared after the second, so it covers both the restart and
  // the way home.
  const int gold = Gold();
  Player().distance = 4;
  AwaitScreenPastAds("levelStatusScree");
  EXPECT_FALSE(Shows("OpenScreen:gameResultsScreen")) << "a failed level has no results";
  pilot->Wait(1);
  // Escape on the failure screen starts the same level again, which the map and the distance goal
  // confirm.
  pilot->Press(Key::Escape);
  AwaitStart(LevelsManager::Instance()->GetMapIndex(0, 5));
  EXPECT_TRUE(Shows("Goal:Distance"));

  Player().distance = 4;
  AwaitScreenPastAds("levelStatusScree");
  Tap("GoToHomeScene");
  AwaitScene(SceneLoader::GarageSceneBuildIndex);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(Career, AContinueIsOfferedFromAFifthOfTheWayButNotInTheFirstTwoLevels) {
  const struct {
    int level;
    float score;
    // With a goal of 100, a score of 19 is just under a fifth and 20 is exactly one. Level 1 is
    // the second level, where even 90 earns no offer.
    const char* screen;
  } cases[] = {{1, 90, "levelStatusScree"}, {2, 19, "levelStatusScree"}, {2, 20, "resumeGameScreen"}};

  for (const auto& c : cases) {
    StartWith({.score = 100, .totalTime = 4}, 0, c.level);
    Reach(c.score);
    Player().OnGameOver();
    AwaitScreenPastAds(c.screen);
  }

  // The ad is longer than the level's limit, which waits for it.
  WatchAd("WatchAdAndResumeGame");
  AwaitScreen("gamePlayScreen");
  pilot->Wait(1);
  EXPECT_FALSE(Player().gameOver);
  // The score still stands at a fifth, but this run has used its continue, so the status screen
  // follows directly.
  Player().OnGameOver();
  AwaitScreenPastAds("levelStatusScree");
}

TEST_F(Career, OnlyCompletingAChaptersLastLevelEarnsItsAchievementAndOpensTheNext) {
  StartWith({.score = 100, .totalTime = 1}, 0, 11);
  AwaitScreenPastAds("levelStatusScree");
  // Finishing a run outside the career, right after failing the last level, must not count as
  // completing that level.
  StartOnEmptyRoad(Mode::TimeAttack);
  Player().timeLeft = 0;
  AnswerResults();
  EXPECT_FALSE(HasChapterAchievement(0));

  // Set directly, since `StartWith` would also start it. It has to be ready before the results,
  // where PlayAgain leads on to this level.
  LevelsManager::Instance()->chapters[1].levels[0] = {
      .map = LevelsManager::Map::CityNight, .interiorCameraOnly = true, .score = 1};
  StartWith({.roadType = LevelsManager::RoadType::TwoWay, .score = 100}, 0, 11);
  EXPECT_EQ(Handler().trafficMode, TrafficMode::TwoWay);
  Reach(100);
  AnswerResults();
  EXPECT_TRUE(HasChapterAchievement(0) && LevelsManager::IsLevelUnlocked(1, 0));

  Tap("PlayAgain");
  AwaitStart(6);
  EXPECT_EQ(Prefs::GetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX), 1);
  // The new level names no road type and runs OneWay, although the one before it was TwoWay.
  EXPECT_EQ(Handler().trafficMode, TrafficMode::OneWay);
  // The level allows the interior camera alone, so the key must not change the view.
  pilot->Press(Key::C);
  EXPECT_EQ(CameraModifier::Instance()->currentCameraMode, CameraModifier::CameraMode::Interior);
}

TEST_F(Career, TheVeryLastLevelCanBeRetriedButLeadsNowhere) {
  StartWith({.score = 100, .totalTime = 1}, 3, 11);
  AwaitScreenPastAds("levelStatusScree");
  EXPECT_EQ(TextOf("PlayAgain"), "RETRY");

  StartWith({.score = 100}, 3, 11);
  Reach(100);
  AnswerResults();
  EXPECT_TRUE(Shows("GoToHomeScene") && !Shows("PlayAgain"));
}

TEST_F(Career, TheMenuScrollsToTheLatestLevelUnlessThePlayerTakesHold) {
  LaunchToHome();
  // Opening a level of the last chapter puts the latest level at the far end of the menu, position
  // 1.
  LevelsManager::SetLevelUnlocked(3, 0, true);
  Tap("OpenScreen:screenGameModeSelection");
  Tap("OpenScreen:screenCareerLevelSelection");
  pilot->Wait(1);
  ScrollView& view = *Scenes::Find<ScrollView>(Search::Active);
  EXPECT_EQ(view.NormalizedPosition().x, 1);

  view.SetOffset({});
  Tap("OnBackButtonPressed");
  pilot->Wait(0.5);
  Tap("OpenScreen:screenCareerLevelSelection");
  // The wheel turns while the menu is still on its way, and the position a second later shows that
  // it did not carry on to the end.
  view.TurnWheel(1);
  pilot->Wait(1);
  EXPECT_LT(view.NormalizedPosition().x, 0.9f);
}

TEST_F(Career, ItsLevelsAreVariedAndPayMoreAsTheyGo) {
  LaunchToHome();
  const auto& chapters = LevelsManager::Instance()->chapters;
  ASSERT_EQ(chapters.size(), 4);
  int lastGold = 0;
  for (const auto& [levels] : chapters) {
    ASSERT_EQ(levels.size(), 12);
    std::set<LevelsManager::Map> maps;
    for (const Goals& level : levels) {
      maps.insert(level.map);
      EXPECT_GT(float(level.score) + level.distance + level.highSpeed + level.nearMiss + level.oppositeWay, 0);
      // The gold must rise strictly from level to level. A chapter's last level is neither
      // compared nor remembered, so the first level of the next chapter is measured against the
      // eleventh of this one.
      if (&level != &levels.back()) {
        EXPECT_GT(level.goldCoinsReward, std::exchange(lastGold, level.goldCoinsReward));
      }
    }
    EXPECT_EQ(maps.size(), 5);
    // Each field is used as a projection, so a level counts if its value there is not zero or
    // false. The fold demands such a level for every field passed.
    const auto uses = [&levels = levels](auto... fields) {
      return (std::ranges::any_of(levels, std::identity(), fields) && ...);
    };
    EXPECT_TRUE(uses(&Goals::score, &Goals::distance, &Goals::highSpeed, &Goals::nearMiss, &Goals::oppositeWay,
                     &Goals::totalTime, &Goals::interiorCameraOnly));
  }
}

// Runs once per chapter and keeps a running total of gold over all its levels and tries.
class CareerChapter : public Career, public testing::WithParamInterface<int> {
 protected:
  // Plays it once, and takes the gold that the results would pay.
  void Drive(int chapter, int level, float kmh) {
    const Goals& goals = LevelsManager::Instance()->Level(chapter, level);
    StartLevel(chapter, level);
    const double start = Clock::Now();
    const auto isOver = [] { return Player().gameOver; };
    const auto hasItsOppositeSide = [&] { return isOver() || Player().opposideDirectionTotal >= goals.oppositeWay; };
    // The opposite side is driven first, until its goal is met or the run ends. A level without
    // that goal satisfies the condition from the start and goes straight on to the second driver.
    HighwayDriver(*pilot, {kmh, goals.IsTwoWay(), true}).DriveUntil(hasItsOppositeSide, 400);
    HighwayDriver(*pilot, {kmh, goals.IsTwoWay()}).DriveUntil(isOver, 400);

    const bool completed = LevelsManager::IsLevelCompleted(chapter, level);
    if (completed) earned += GameResultsController::GoldFor(Player()) + goals.goldCoinsReward;
    // Experience rewards are claimed after a failed try too, while the results and the level's own
    // reward count only on completion.
    if (const auto rewards = PlayerExperienceLevelManager::ClaimPendingLevelRewards()) earned += rewards->Gold;
    fmt::print(
        "{}-{:02} {:9} {:3.0f} of {:3} s, {:.1f} km, {:.0f} points, {} near misses, {:.0f} s fast, {} gold so far\n",
        chapter + 1, level + 1, completed ? "completed" : "failed", Clock::Now() - start, goals.totalTime,
        Player().distance, Player().score, Player().nearMisses, Player().highSpeedTotal, earned);
  }

  int earned = 0;
};

TEST_P(CareerChapter, CanBeDrivenAndPaysForTheCarOfTheNext) {
  // There is one car more than there are chapters, because the final check reads the price at
  // `chapter + 1`, up to index 4.
  constexpr std::array kCarIds{0, 1, 2, 5, 7};
  constexpr std::array kSpeeds{140.f, 155.f, 170.f, 190.f};
  constexpr int kTries = 4;
  const int chapter = GetParam();
  LaunchToHome();
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::USER_SELECTED_CAR_ID, kCarIds[chapter]);
  // Gives the player the experience of the chapters before this one. The rewards it brings are
  // claimed and dropped below, so they do not count towards this chapter's earnings.
  for (const auto& [levels] : LevelsManager::Instance()->chapters | std::views::take(chapter)) {
    for (const Goals& level : levels) PlayerExperienceLevelManager::AddExperiencePoints(level.experiencePointsReward);
  }
  PlayerExperienceLevelManager::ClaimPendingLevelRewards();

  for (int level = 0; level < 12; ++level) {
    // Each try has its own seed: chapter 2, level 5, second try gives 200 + 20 + 1 = 221. The
    // level and try add at most 47, so chapters 100 apart do not share one.
    for (int tries = 0; tries < kTries && !LevelsManager::IsLevelCompleted(chapter, level); ++tries) {
      // The home screen draws the day's tasks from the same stream.
      Random() = RandomStream(100 * chapter + kTries * level + tries);
      Drive(chapter, level, kSpeeds[chapter]);
    }
    EXPECT_TRUE(LevelsManager::IsLevelCompleted(chapter, level)) << "level " << level + 1;
  }
  EXPECT_GE(earned, PlayerVehiclesManager::Instance()->GetVehicleByID(kCarIds[chapter + 1])->Pricing.amount);
}

INSTANTIATE_TEST_SUITE_P(, CareerChapter, testing::Range(0, 4));

}  // namespace
}  // namespace qv
