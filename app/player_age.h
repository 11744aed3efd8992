#pragma once

#include "app/common_variables.h"
#include "engine/store/prefs.h"

// The age that the player gave at the first start.
namespace qv::PlayerAge {

inline constexpr int kUnknown = -1;
inline constexpr int kYoungest = 3;
inline constexpr int kOldest = 120;

constexpr bool IsAccepted(int age) { return age >= kYoungest && age <= kOldest; }

// A stored age that the gate would not have let through counts as never given.
inline int Stored() {
  const int age = Prefs::GetInt(COMMON_VARIABLES::PREFERENCES::USER_AGE, kUnknown);
  return IsAccepted(age) ? age : kUnknown;
}

}  // namespace qv::PlayerAge
