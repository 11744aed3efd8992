#pragma once

#include <array>

#include "engine/scene/object.h"
#include "packages/device/game_services.h"

namespace qv {

namespace GameServicesGate {

inline constexpr bool SignInRequired = true;

// Starts the sign-in when it is required and not done, and does not wait for it.
void SignInIfRequired();

// The completion of a report: logs `heading`, then whether it succeeded, and any error.
GameServices::Done LogOutcome(std::string heading);

}  // namespace GameServicesGate

// What the game reports to NativeGameServices().
namespace Leaderboard {

inline constexpr const char* kTimeAttack = "TimeAttack";
inline constexpr const char* kUntilCrash = "UntilCrash";

}  // namespace Leaderboard

namespace Achievement {

inline constexpr const char* kRookieRacer = "Rookie Racer";
inline constexpr const char* kInternRacer = "Intern Racer";
inline constexpr std::array kChapters{"Newbie In Business", "Professional in Business", "Master in Business",
                                      "Expert in Business"};
inline constexpr std::array kCarLovers{"Car Lover 1", "Car Lover 2", "Car Lover 3", "Car Lover 4"};

}  // namespace Achievement

// Follows the sign-in across scenes.
class GameServicesManager : public Component {
 public:
  static inline Ref<GameServicesManager> instance;

  bool isInitializing = false;

  // Never empty: it is made when missing.
  static GameServicesManager* Instance();

  void Initialize() { isInitializing = true; }

  void OnUserLoginSucceeded() { isInitializing = false; }

  void OnUserLoginFailed() { isInitializing = false; }

 protected:
  void OnEnable() override;
  void OnStart() override;
};

// The game tracks nobody, so it has nothing to ask an iPhone's owner.
class AppTrackingTransparencyForIOS : public Component {
 public:
  bool isReady = false;
  bool isTrackingAllowed = false;

  void Initialize() { isReady = isTrackingAllowed = true; }
};

}  // namespace qv
