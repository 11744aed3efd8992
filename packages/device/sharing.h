#pragma once

#include <string>
#include <string_view>

namespace qv {

// The local one copies the text to the clipboard, and says so.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void Share(const std::string& text) = 0;
};

ShareSheet& Sharing();

// Fit to be the value of a query key: all but letters, digits and "-._~" become "%XX".
std::string EscapedForLink(std::string_view text);

// "https://" and a host, with no blank or control character anywhere.
bool IsHttpsLink(std::string_view address);

// Hands an https or mailto address to the system. Anything else is refused with a warning, for an address may come from
// outside and the system's opener would run files.
bool OpenLink(const std::string& address);

}  // namespace qv
