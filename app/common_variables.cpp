/*
 * Reads the public links from the configuration on every call, and builds those that depend on
 * another link or on the platform.
 */
#include "app/common_variables.h"

#include "engine/store/config.h"
#include "packages/device/platform.h"

namespace qv::COMMON_VARIABLES::LINKS {
namespace {

std::string Configured(const std::string& name) { return Config::Get("links." + name).As<std::string>(); }

}  // namespace

std::string Instagram() { return Configured("instagram"); }

std::string TikTok() { return Configured("tikTok"); }

// The campaign tags must extend a query that is already there: a channel ending in "?a=1" is
// followed by '&', one without a query by '?'.
std::string YouTube() {
  const std::string channel = Configured("youTube");
  return channel + (channel.find('?') == std::string::npos ? '?' : '&') +
         "utm_source=Quorvane&utm_medium=Free%20gifts&utm_campaign=get_coins";
}

std::string ShareLink() { return Website() + "/quorvane/download"; }

std::string Facebook() { return Configured("facebook"); }

std::string Discord() { return Configured("discord"); }

std::string Telegram() { return Configured("telegram"); }

std::string Website() { return Configured("website"); }

std::string SupportMailbox() { return Configured("supportMailbox"); }

// Desktops leave first, so every mobile platform other than Android gets the iPhone entry.
std::string StorePage() {
  if (!Device().IsMobile()) return Website();
  return Configured(Device().platform == Platform::Android ? "androidStore" : "iPhoneReview");
}

}  // namespace qv::COMMON_VARIABLES::LINKS
