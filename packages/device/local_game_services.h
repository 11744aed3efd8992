#pragma once

#include <chrono>
#include <vector>

#include "packages/device/game_services.h"

namespace qv {

class Object;

// A profile on this machine, kept in the preferences. It signs in at once.
class LocalGameServices : public GameServices {
 public:
  struct Entry {
    int score;
    std::chrono::local_days day;
  };

  static constexpr size_t kEntriesKept = 8;

  void SignIn() override;

  bool IsSignedIn() const override { return signedIn; }

  void SubmitScore(const std::string& leaderboard, int score, Done done) override;
  void ReportAchievement(const std::string& achievement, int percent, Done done) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;

  std::vector<Entry> BestScores(const std::string& leaderboard) const;  // the highest first
  int Progress(const std::string& achievement) const;                   // percent

 private:
  void Show(const char* name, const std::function<void(Object&, const LocalGameServices&)>& build);

  bool signedIn = false;
  Ref<Object> view;
  Ref<Object> notice;
};

}  // namespace qv
