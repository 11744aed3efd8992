#include "app/utilities.h"

#include "engine/core/strings.h"

namespace qv::UTILITIES {

std::string GetBeautifiedPrice(int priceInt, std::string_view divider) {
  std::u32string reversed = DecodeUtf8(divider);
  std::ranges::reverse(reversed);
  return FormatGrouped(priceInt, EncodeUtf8(reversed));
}

}  // namespace qv::UTILITIES
