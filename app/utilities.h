#pragma once

#include <string>
#include <string_view>

namespace qv {

class CarController;
class NetworkView;
class Object;

namespace UTILITIES {

// "1,000", "1 234 567". A longer divider comes out back to front.
std::string GetBeautifiedPrice(int priceInt, std::string_view divider);

constexpr float GetHorsePower(float torque, float torqueAtRPM) { return torque * torqueAtRPM / 5252; }

// The car that this object is, or is a part of.
CarController* Find_KVS_InParents(const Object& transform);
NetworkView* Find_NetworkView_InParents(const Object& transform);

}  // namespace UTILITIES
}  // namespace qv
