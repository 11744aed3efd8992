/*
 * Finds a zone's offset from UTC in seconds, first from the offset written in its name, then from
 * the system's zone database. Both readers return empty for whatever they cannot use, and
 * ZoneOffset turns a double miss into zero.
 */
#include "server/time_zones.h"

#include <optional>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace qv {
namespace {

std::optional<int> StatedOffset(std::string_view zone) {
  if (zone.starts_with('(')) zone.remove_prefix(1);
  const bool behind = zone.starts_with("UTC-");
  // Nine characters are needed for a whole "UTC+03:00", so the fixed positions below exist;
  // "UTC+3" is not accepted.
  if (!(behind || zone.starts_with("UTC+")) || zone.size() < 9 || zone[6] != ':') return {};
  const int hours = ParseInt(zone.substr(4, 2)).value_or(-1);
  const int minutes = ParseInt(zone.substr(7, 2)).value_or(-1);
  if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return {};
  // "UTC-03:30" gives -60 * (3 * 60 + 30) = -12600. The sign covers the minutes too.
  return (behind ? -60 : 60) * (hours * 60 + minutes);
}

// With no dot and no leading slash, a name cannot leave the database's folder.
bool IsPlainZoneName(std::string_view zone) {
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '+'; };
  return !zone.empty() && zone.size() <= 64 && zone.front() != '/' && std::ranges::all_of(zone, isPlain);
}

// Reads the 32-bit part of a TZif file (RFC 8536), whose changes run to 2037.
std::optional<int> OffsetInZoneFile(std::string_view file, int64_t time) {
  constexpr size_t kChangeCountAt = 32, kChangesAt = 44, kTypeBytes = 6;
  const auto number = [&](size_t at) {
    uint32_t bits = 0;
    for (const char byte : file.substr(at, 4)) bits = bits << 8 | uint8_t(byte);
    return int32_t(bits);
  };
  if (!file.starts_with("TZif") || file.size() < kChangesAt) return {};
  const size_t changes = uint32_t(number(kChangeCountAt));
  const size_t typeIndexesAt = kChangesAt + 4 * changes;
  // Each change has a four-byte time and then a one-byte type index: with 2 changes the indexes
  // start at 52 and the types at 54.
  const size_t typesAt = typeIndexesAt + changes;
  if (typesAt > file.size()) return {};
  size_t type = 0;
  // The times ascend, so the last change not after the given time decides. Before the first
  // change, type 0 holds.
  for (size_t i = 0; i < changes && number(kChangesAt + 4 * i) <= time; ++i) type = uint8_t(file[typeIndexesAt + i]);
  // The index comes from the file, so its record must be checked to lie within it. The record's
  // first four bytes are the offset.
  if (typesAt + (type + 1) * kTypeBytes > file.size()) return {};
  return number(typesAt + type * kTypeBytes);
}

std::optional<int> DatabaseOffset(std::string_view zone, int64_t time) {
  if (!IsPlainZoneName(zone)) return {};
  const auto path = std::filesystem::path("/usr/share/zoneinfo") / zone;
  std::error_code ignored;
  // The overload with an error code reports a missing path as false instead of throwing.
  const auto file = std::filesystem::is_regular_file(path, ignored) ? ReadFile(path) : std::nullopt;
  return file ? OffsetInZoneFile(*file, time) : std::nullopt;
}

}  // namespace

std::chrono::seconds ZoneOffset(std::string_view zone, std::chrono::sys_seconds time) {
  const auto stated = StatedOffset(zone);
  return std::chrono::seconds(stated ? *stated : DatabaseOffset(zone, time.time_since_epoch().count()).value_or(0));
}

}  // namespace qv
