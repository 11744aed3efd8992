#pragma once

#include <string>
#include <string_view>

namespace qv::UTILITIES {

// "1,000", "1 234 567". A longer divider comes out back to front.
std::string GetBeautifiedPrice(int priceInt, std::string_view divider);

constexpr float GetHorsePower(float torque, float torqueAtRPM) { return torque * torqueAtRPM / 5252; }

}  // namespace qv::UTILITIES
