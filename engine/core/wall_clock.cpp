/*
 * Tells the time from the system's clock or from a count of seconds of its own, and one atomic
 * number both holds that count and says which of the two applies. Set and SetLocal detach the
 * clock, Advance moves it on, and FollowSystem lets go again.
 */
#include "engine/core/wall_clock.h"

#include <atomic>
#include <cmath>
#include <ctime>

#include "engine/core/strings.h"

namespace qv::WallClock {

using namespace std::chrono;

namespace {

std::atomic<double> detachedSeconds = NAN;  // since 1970; no number while the system's clock is followed

seconds ZoneOffsetAt(sys_seconds time) {
  const std::time_t stamp = time.time_since_epoch().count();
  std::tm local{};
  localtime_r(&stamp, &local);
  return seconds(local.tm_gmtoff);
}

}  // namespace

sys_seconds UtcNow() {
  const double detached = detachedSeconds;
  if (std::isnan(detached)) return floor<seconds>(system_clock::now());
  return sys_seconds(seconds(int64_t(std::floor(detached))));
}

local_seconds LocalNow() {
  const sys_seconds now = UtcNow();
  return local_seconds(now.time_since_epoch() + ZoneOffsetAt(now));
}

void Set(sys_seconds time) { detachedSeconds = double(time.time_since_epoch().count()); }

void SetLocal(local_seconds time) {
  const sys_seconds asUtc(time.time_since_epoch());
  // The offset is looked up twice because the first guess reads local time as UTC. Where +1 turns
  // to +2 at 01:00 UTC, a local 01:30 first finds +2, which leads to 23:30, where +1 holds: the
  // answer is 00:30 UTC.
  Set(asUtc - ZoneOffsetAt(asUtc - ZoneOffsetAt(asUtc)));
}

// While the system is followed this does nothing, as NaN plus a number stays NaN.
void Advance(double seconds) { detachedSeconds = detachedSeconds + seconds; }

void FollowSystem() { detachedSeconds = NAN; }

std::optional<local_seconds> Parse(std::string_view text) {
  constexpr std::string_view kPattern = "0000-00-00T00:00:00";
  const auto fits = [](char given, char wanted) {
    return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
  };
  // This settles the length and every digit, so ParseInt below cannot fail and its result is used
  // unchecked.
  if (!std::ranges::equal(text, kPattern, fits)) return {};
  const auto field = [&](size_t at, size_t length = 2) { return *ParseInt(text.substr(at, length)); };
  const year_month_day date = year(field(0, 4)) / field(5) / field(8);
  if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59) return {};
  return local_days(date) + hours(field(11)) + minutes(field(14)) + seconds(field(17));
}

}  // namespace qv::WallClock
