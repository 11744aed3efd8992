/*
 * Fills in the version label and hands the menu's support, website, privacy and terms actions to
 * OpenLink, as a mail draft or as a page address.
 */
#include "app/settings/settings_menu.h"

#include "app/build_info.h"
#include "app/common_variables.h"
#include "packages/device/platform.h"
#include "packages/device/sharing.h"

namespace qv {
namespace {

using namespace COMMON_VARIABLES;

// The path is joined straight to the site's address, so it brings its own leading slash.
void OpenPage(std::string_view path) {
  OpenLink(fmt::format("{}{}?utm_source={}&utm_medium=Settings+Menu", LINKS::Website(), path, BuildInfo::Title));
}

}  // namespace

void SettingsMenu::OpenSupport() const {
  const DeviceIdentity& device = Device();
  const std::string body =
      fmt::format("· Write your message here.\n\n\nMy Device info:\n-------------\n{}:{}/{}\n{}, {}", device.TypeName(),
                  device.name, device.model, device.SystemFamily(), SystemDescription());
  // The body has line breaks and spaces, which a link cannot carry unescaped.
  OpenLink(fmt::format("mailto:{}?subject={}&body={}", LINKS::SupportMailbox(), EscapedForLink(BuildInfo::Title),
                       EscapedForLink(body)));
}

void SettingsMenu::OpenWebsite() const { OpenPage(""); }

void SettingsMenu::OpenPrivacy() const { OpenPage("/quorvane/privacy"); }

void SettingsMenu::OpenTerms() const { OpenPage("/quorvane/terms"); }

void SettingsMenu::OnStart() {
  if (versionText) versionText->text = fmt::format("QUORVANE v{}", BuildInfo::Version);
}

}  // namespace qv
