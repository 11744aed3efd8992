#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace qv {

// Sign-in, leaderboards and achievements. Reports made while signed out fail.
class GameServices {
 public:
  struct Error {
    std::string description;
    int code;
  };

  using Done = std::function<void(const std::optional<Error>&)>;

  Event<bool> onSignInFinished;  // with whether it succeeded

  virtual ~GameServices() = default;

  virtual void SignIn() = 0;
  virtual bool IsSignedIn() const = 0;

  virtual void SubmitScore(const std::string& leaderboard, int score, Done done) = 0;
  virtual void ReportAchievement(const std::string& achievement, int percent, Done done) = 0;

  virtual void ShowLeaderboards() = 0;  // of all time
  virtual void ShowAchievements() = 0;
};

GameServices& NativeGameServices();

}  // namespace qv
