/*
 * Formats prices in groups of digits, and looks up the car or network view that an object belongs
 * to.
 */
#include "app/utilities.h"

#include "engine/core/strings.h"
#include "packages/rooms/network_view.h"
#include "packages/vehicle/car_controller.h"

namespace qv::UTILITIES {

std::string GetBeautifiedPrice(int priceInt, std::string_view divider) {
  // Reversed by code point, as reversing the bytes of a divider such as a no-break space would
  // break its UTF-8.
  std::u32string reversed = DecodeUtf8(divider);
  std::ranges::reverse(reversed);
  return FormatGrouped(priceInt, EncodeUtf8(reversed));
}

CarController* Find_KVS_InParents(const Object& transform) { return transform.GetInParents<CarController>(); }

NetworkView* Find_NetworkView_InParents(const Object& transform) { return transform.GetInParents<NetworkView>(); }

}  // namespace qv::UTILITIES
