/*
 * Finds which calendar day to show and whether it is claimed, and stores dates in Prefs, also for
 * ADTVManager. OnStart asks the time service unless all 28 days are claimed; GetServerTime is
 * started again until a valid reply arrives, and OnServerTimeLoaded compares the last claim, the
 * device's date and the service's. ShowDay hands the result to DailyRewardsScreen, which calls
 * SetCurrentRewardClaimed when the player claims.
 */
#include "progression/rewards/daily_rewards_manager.h"

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/store/config.h"
#include "engine/store/prefs.h"
#include "engine/web/network.h"
#include "engine/web/web_request.h"
#include "progression/rewards/daily_rewards_screen.h"

namespace qv {
namespace {

using Time = DailyRewardsManager::Time;

constexpr int kRetryGrowth = 5;  // seconds
constexpr size_t kLongestReply = 4096;

constexpr std::pair<std::string_view, int Time::*> kStoredParts[] = {
    {"_YEAR", &Time::year}, {"_MONTH", &Time::month},   {"_DAY", &Time::day},
    {"_HOUR", &Time::hour}, {"_MINUTE", &Time::minute}, {"_SECOND", &Time::second}};

// The time, or what was wrong with the reply.
std::variant<Time, std::string> TimeIn(const WebReply& reply) {
  if (!reply.Ok()) return reply.error;
  try {
    return Json::Parse(reply.body, "the reply").As<Time>();
  } catch (const DataError& failure) {
    return failure.what();
  }
}

}  // namespace

// A reply whose fields are not a real date and time is no answer: a month of 101 would add up to another date.
Time Time::FromJson(const Json& json) {
  // Only the hour, minute and second have a default: a reply with a date alone reads as midnight.
  const auto within = [&json](std::string_view name, int lowest, int highest, std::optional<int> absent = {}) {
    const Json field = json[name];
    const int value = absent && !field.Exists() ? *absent : field.As<int>();
    if (value < lowest || value > highest) field.Reject(fmt::format("must be from {} to {}", lowest, highest));
    return value;
  };
  const Time time{within("year", 1, 9999),  within("month", 1, 12),     within("day", 1, 31),
                  within("hour", 0, 23, 0), within("minute", 0, 59, 0), within("second", 0, 59, 0)};
  namespace chrono = std::chrono;
  // The ranges above let through a 30th of February; the calendar check does not.
  const chrono::year_month_day date(chrono::year(time.year), chrono::month(time.month), chrono::day(time.day));
  if (!date.ok()) json["day"].Reject("must be a day of that month");
  return time;
}

Time DailyRewardsManager::GetCurrentTime() {
  using namespace std::chrono;
  const local_seconds now = WallClock::LocalNow();
  const local_days midnight = floor<days>(now);
  const year_month_day date(midnight);
  const hh_mm_ss clock(now - midnight);
  return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
          int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

void DailyRewardsManager::SaveTime(std::string_view key, const Time& time) {
  for (const auto& [suffix, part] : kStoredParts) Prefs::SetInt(fmt::format("{}{}", key, suffix), time.*part);
}

std::optional<Time> DailyRewardsManager::GetTime(std::string_view key) {
  Time time{};
  for (const auto& [suffix, part] : kStoredParts) time.*part = Prefs::GetInt(fmt::format("{}{}", key, suffix), -1);
  // A year that isn't stored reads as -1, which stands for a time never saved.
  return time.year == -1 ? std::nullopt : std::optional(time);
}

int DailyRewardsManager::ClaimedCount() {
  return std::clamp(Prefs::GetInt(USER_RECEIVED_REWARDS_COUNT), 0, maxRewardsCount);
}

void DailyRewardsManager::OnStart() {
  rewardsButtonNotification->SetActive(false);
  if (ClaimedCount() < maxRewardsCount) return LoadTimes();
  ShowDay(maxRewardsCount, true);
}

void DailyRewardsManager::LoadTimes() { StartRoutine(GetServerTime(DeviceTimeZone())); }

// timeZone is taken by value because the coroutine runs on after its caller returns, and a
// reference could dangle.
Routine DailyRewardsManager::GetServerTime(std::string timeZone) {
  WebQuery query{.url = ServiceUrl("time.server", "/global/time/"), .maxReplyBytes = kLongestReply};
  query.form["key"] = Config::Get("time.key").As<std::string>();
  query.form["timeZone"] = timeZone;
  const WebRequest request(query);
  co_await request.Finished();

  const auto answer = TimeIn(request.Reply());
  if (const Time* time = std::get_if<Time>(&answer)) {
    OnServerTimeLoaded(*time);
    co_return;
  }
  Log::Warning("Error! Could not load times from server! Retrying in 5 seconds... Timezone: {}, Error: {}", timeZone,
               std::get<std::string>(answer));
  // The waits go 5, 10, 15 seconds and so on, without an upper limit; LoadTimes then starts a new
  // routine and this one ends.
  co_await Seconds(float(retryTime));
  retryTime += kRetryGrowth;
  LoadTimes();
}

void DailyRewardsManager::OnServerTimeLoaded(const Time& serverTime) {
  const auto lastClaim = GetTime(USER_REWARD_TIME);
  if (!lastClaim) return ShowDay(1, false);

  // Dates compare as numbers: within a year 31 January ends in 0131 and 1 February in 0201, so the
  // later day is the larger.
  const int64_t today = GetCurrentTime().convertTimeToSummedDate();
  const int64_t claimedOn = lastClaim->convertTimeToSummedDate();
  if (today == claimedOn) {
    ShowDay(ClaimedCount(), true);
  } else if (today > claimedOn && today == serverTime.convertTimeToSummedDate()) {
    // A new day is shown only when the service has the same date as the device; otherwise the
    // screen is left as it was. The day follows the count of claims, so missed days cost nothing:
    // after 3 claims it is day 4.
    ShowDay(ClaimedCount() + 1, false);
  }
}

void DailyRewardsManager::SetCurrentRewardClaimed(bool claimed) {
  if (!claimed) return;
  // Counted first, so that ClaimedCount below gives the day just claimed: 3 becomes 4, and day 4
  // is shown as received.
  Prefs::SetInt(USER_RECEIVED_REWARDS_COUNT, ClaimedCount() + 1);
  SaveTime(USER_REWARD_TIME, GetCurrentTime());
  ShowDay(ClaimedCount(), true);
}

void DailyRewardsManager::ShowDay(int day, bool claimed) {
  dailyRewardsScreen->SetRewardsData(day, claimed);
  rewardsButtonNotification->SetActive(!claimed);
}

}  // namespace qv
