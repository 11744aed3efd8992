/*
 * Answers each look-up from the overrides where they have the setting, and from the defaults
 * otherwise. Both documents sit in one shared service. Override validates the whole file before it
 * installs it, so a rejected file leaves the earlier overrides in force.
 */
#include "engine/store/config.h"

#include "engine/core/files.h"
#include "engine/core/service.h"

namespace qv::Config {
namespace {

struct Documents {
  Json defaults = Json::ReadFile(AssetPath("config.json"));
  Json overrides;
};

std::string_view KindOf(const Json& value) {
  if (value.IsObject()) return "an object";
  if (value.IsArray()) return "a list";
  if (value.IsString()) return "a text";
  return value.IsNumber() ? "a number" : "true or false";
}

// Walks what was given and not the defaults, so a file may leave settings out. Lists are compared
// by kind alone; their elements go unchecked.
void Validate(const Json& given, const Json& standard) {
  if (!given.Exists()) return;
  if (!standard.Exists()) given.Reject("is not a setting");
  if (KindOf(given) != KindOf(standard)) given.Reject("must be " + std::string(KindOf(standard)));
  if (!given.IsObject()) return;
  for (const auto& [name, member] : given.Members()) Validate(member, standard[name]);
}

// "links.discord" takes "links" first, then looks for "discord" inside it. Without a dot, substr
// yields the whole name.
Json Follow(const Json& from, std::string_view name) {
  const size_t dot = name.find('.');
  const Json next = from[name.substr(0, dot)];
  return dot == name.npos ? next : Follow(next, name.substr(dot + 1));
}

}  // namespace

void Override(const std::filesystem::path& file) {
  Documents& documents = Service<Documents>();
  const Json overrides = Json::ReadFile(file);
  Validate(overrides, documents.defaults);
  documents.overrides = overrides;
}

Json Get(std::string_view name) {
  const Documents& documents = Service<Documents>();
  const Json overridden = Follow(documents.overrides, name);
  return overridden.Exists() ? overridden : Follow(documents.defaults, name);
}

}  // namespace qv::Config
