#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace qv {

class DailyRewardsScreen;
class Json;

// Decides which day of the calendar is due. Days are counted by claims, and a new one needs the time service to agree
// with the device's date.
class DailyRewardsManager : public Component {
 public:
  struct Time {
    int year, month, day, hour, minute, second;

    static Time FromJson(const Json& json);

    int64_t convertTimeToSummedDate() const { return int64_t{year} * 10000 + int64_t{month} * 100 + day; }

    int SecondsUntilMidnight() const { return 86400 - (hour * 3600 + minute * 60 + second); }
  };

  static constexpr std::string_view USER_RECEIVED_REWARDS_COUNT = "USER_RECEIVED_REWARDS_COUNT";
  static constexpr std::string_view USER_REWARD_TIME = "USER_RECEIVED_REWARD_TIME";
  static constexpr int maxRewardsCount = 28;

  Ref<DailyRewardsScreen> dailyRewardsScreen;
  Ref<Object> rewardsButtonNotification;

  static Time GetCurrentTime();  // the device's
  static void SaveTime(std::string_view key, const Time& time);
  static std::optional<Time> GetTime(std::string_view key);

  void SetCurrentRewardClaimed(bool claimed);

 protected:
  NEEDS_WIRING(dailyRewardsScreen, rewardsButtonNotification)
  void OnStart() override;

 private:
  static int ClaimedCount();

  void LoadTimes();
  Routine GetServerTime(std::string timeZone);
  void OnServerTimeLoaded(const Time& serverTime);
  void ShowDay(int day, bool claimed);

  int retryTime = 5;  // seconds
};

}  // namespace qv
