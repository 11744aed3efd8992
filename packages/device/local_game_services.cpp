/*
 * Keeps leaderboards and achievements in the preferences, one key for each. Scores and progress
 * can be reported, and the views opened, only after SignIn. BestScores and Progress read the store
 * afresh on each call, and the reports build on them, so there is no cached copy to keep in step.
 */
#include "packages/device/local_game_services.h"

#include "engine/core/wall_clock.h"
#include "engine/store/prefs.h"
#include "packages/device/installed.h"
#include "packages/device/views.h"

namespace qv {
namespace {

const GameServices::Error kSignedOut{"The player is not signed in.", 1};

// Holds each entry as its score and then its day.
std::string LeaderboardKey(const std::string& leaderboard) { return "LEADERBOARD_" + leaderboard; }

std::string AchievementKey(const std::string& achievement) { return "ACHIEVEMENT_" + achievement; }

}  // namespace

GameServices& NativeGameServices() { return InstalledOr<GameServices, LocalGameServices>(); }

void LocalGameServices::SignIn() {
  // Set before the event, so that listeners can report scores at once.
  signedIn = true;
  onSignInFinished.Raise(true);
}

void LocalGameServices::SubmitScore(const std::string& leaderboard, int score, Done done) {
  if (!signedIn) return done(kSignedOut);
  // A score of zero or less counts as success but is not stored.
  if (score <= 0) return done({});
  std::vector<Entry> entries = BestScores(leaderboard);
  // Goes before the first lower score, so a tie ranks below the older entry: 70 added to 90, 70,
  // 50 gives 90, 70, 70, 50.
  entries.insert(std::ranges::find_if(entries, [&](const Entry& entry) { return entry.score < score; }),
                 {score, std::chrono::floor<std::chrono::days>(WallClock::LocalNow())});
  // A ninth entry falls off the end, and that may be the new one.
  if (entries.size() > kEntriesKept) entries.pop_back();

  std::vector<int> stored;
  for (const Entry& entry : entries)
    stored.insert(stored.end(), {entry.score, int(entry.day.time_since_epoch().count())});
  Prefs::SetInts(LeaderboardKey(leaderboard), stored);
  done({});
}

void LocalGameServices::ReportAchievement(const std::string& achievement, int percent, Done done) {
  percent = std::min(percent, 100);
  if (!signedIn) return done(kSignedOut);
  // Progress never goes down, and reaching 100 again changes nothing, so the notice opens only
  // when the stored value first gets there. A report of 250 counts as 100.
  if (percent <= Progress(achievement)) return done({});
  Prefs::SetInt(AchievementKey(achievement), percent);
  if (const auto& build = Service<DeviceViews>().achievementNotice; build && percent == 100) {
    OpenDeviceView(notice, {"Achievement Notice", [&](Object& root) { build(root, achievement); }});
  }
  done({});
}

void LocalGameServices::ShowLeaderboards() { Show("Leaderboards", Service<DeviceViews>().leaderboards); }

void LocalGameServices::ShowAchievements() { Show("Achievements", Service<DeviceViews>().achievements); }

std::vector<LocalGameServices::Entry> LocalGameServices::BestScores(const std::string& leaderboard) const {
  const std::vector<int> stored = Prefs::GetInts(LeaderboardKey(leaderboard));
  std::vector<Entry> entries;
  // Numbers are read in pairs, score and then days since the epoch. A last number without its
  // partner is ignored.
  for (size_t i = 0; i + 1 < stored.size() && entries.size() < kEntriesKept; i += 2) {
    entries.push_back({stored[i], std::chrono::local_days(std::chrono::days(stored[i + 1]))});
  }
  return entries;
}

int LocalGameServices::Progress(const std::string& achievement) const {
  return std::clamp(Prefs::GetInt(AchievementKey(achievement)), 0, 100);
}

void LocalGameServices::Show(const char* name, const std::function<void(Object&, const LocalGameServices&)>& build) {
  // Does nothing, and reports nothing, while signed out or when the game has set no builder.
  if (signedIn && build) OpenDeviceView(view, {name, [&](Object& root) { build(root, *this); }});
}

}  // namespace qv
