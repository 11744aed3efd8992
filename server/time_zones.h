#pragma once

#include <chrono>
#include <string_view>

namespace qv {

// How far a zone's clocks are ahead of UTC at that time. The zone is a display name that begins with its offset, as
// "(UTC+03:00) Istanbul" does, or a name in the system's database, as "Europe/Istanbul" is. Any other is UTC.
std::chrono::seconds ZoneOffset(std::string_view zone, std::chrono::sys_seconds time);

}  // namespace qv
