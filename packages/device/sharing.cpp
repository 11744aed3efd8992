/*
 * Shares text by way of the clipboard, escapes text for use in links, and opens links with the
 * system. OpenLink passes on only https and mailto addresses, and returns false for the rest and
 * for those that the system could not open.
 */
#include "packages/device/sharing.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "packages/device/installed.h"
#include "packages/device/views.h"

namespace qv {
namespace {

class ClipboardShareSheet : public ShareSheet {
 public:
  void Share(const std::string& text) override {
    App().writeClipboard(text);
    if (const auto& build = Service<DeviceViews>().shareNotice) OpenDeviceView(notice, {"Share Notice", build});
  }

 private:
  Ref<Object> notice;
};

// A letter or digit must follow the scheme directly, and no space or control character may occur
// anywhere. The scheme must be in lower case.
bool IsLink(std::string_view address, std::string_view scheme) {
  return address.starts_with(scheme) && address.size() > scheme.size() &&
         std::isalnum(static_cast<unsigned char>(address[scheme.size()])) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace

ShareSheet& Sharing() { return InstalledOr<ShareSheet, ClipboardShareSheet>(); }

std::string EscapedForLink(std::string_view text) {
  std::string escaped;
  // Taken as unsigned, since std::isalnum is undefined for negative values. Each byte is escaped
  // by itself: "a b" becomes "a%20b", and a two-byte UTF-8 letter becomes two escapes.
  for (const unsigned char byte : text) {
    const bool plain = std::isalnum(byte) || std::string_view("-._~").find(char(byte)) != text.npos;
    escaped += plain ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

bool IsHttpsLink(std::string_view address) { return IsLink(address, "https://"); }

bool OpenLink(const std::string& address) {
  if (!IsHttpsLink(address) && !IsLink(address, "mailto:")) {
    Log::Warning("[Links] Refused an address that is neither https nor mailto.");
    return false;
  }
  if (App().openWithSystem(address)) return true;
  Log::Warning("[Links] The system could not open {}.", address);
  return false;
}

}  // namespace qv
