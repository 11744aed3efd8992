#pragma once

#include <cstdlib>

#include "engine/core/strings.h"

namespace qv {

// The day on which abuse takes place, so that the tasks and offers are the same whenever it is run.
inline constexpr char kAbuseTime[] = "2027-01-05T12:00:00";

// A figure that the environment may change, for a longer run or another one (docs/pilot.md).
inline int AbuseSetting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return ParseInt(text ? text : "").value_or(usual);
}

inline int AbuseSeed() { return AbuseSetting("ABUSE_SEED", 1); }

}  // namespace qv
