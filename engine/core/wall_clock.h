#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// The device's date and time of day. It may be read from any thread.
namespace qv::WallClock {

std::chrono::sys_seconds UtcNow();
std::chrono::local_seconds LocalNow();

// Detaches the clock from the system's: from here on it moves only with the frames.
void Set(std::chrono::sys_seconds time);
void SetLocal(std::chrono::local_seconds time);
void Advance(double seconds);
void FollowSystem();

// "2027-01-05T23:59:50", a real date and time and nothing else.
std::optional<std::chrono::local_seconds> Parse(std::string_view text);

}  // namespace qv::WallClock
