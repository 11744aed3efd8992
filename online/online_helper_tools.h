#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/text/shaped_text.h"
#include "packages/rooms/room.h"

namespace qv {

class CarController;

// What all the online modes share: regions, room codes, events, and what players tell of themselves.
namespace OnlineHelperTools {

// Only the master's count.
namespace EventsCodes {

inline constexpr int LoadTrafficModeScene = 1;
inline constexpr int LoadRacingModeScene = 2;

}  // namespace EventsCodes

struct Region {
  std::string_view code;
  std::string_view term;
};

// The stored choice is a position in this list.
inline constexpr auto networkRegions = std::to_array<Region>({
    {"auto", "Auto (Best Server)"},
    {"eu", "Europe"},
    {"ru", "Russia"},
    {"asia", "Asia"},
    {"us", "USA, East"},
    {"uae", "United Arab Emirates"},
    {"jp", "Japan"},
    {"kr", "Korea"},
    {"au", "Australia"},
    {"tr", "Turkey"},
    {"hk", "Hong Kong"},
    {"usw", "USA, West"},
    {"sa", "South America"},
    {"cae", "Canada, East"},
    {"rue", "Russia, East"},
    {"in", "India"},
    {"za", "South Africa"},
});

std::string ConvertFromRegionCodeToReadable(std::string_view code);

// A room's name is its code: letters, then digits. Each mode has a length of its own.
struct RoomCode {
  static constexpr std::string_view roomNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr std::string_view roomNameNumbers = "0123456789";

  int letters;
  int digits = 4;

  constexpr int Length() const { return letters + digits; }

  bool Fits(std::string_view typed) const;
  std::string Draw() const;
};

inline constexpr int kLongestNickName = 20;

// How a name is lettered on the tag over a car, the narrowest place that shows it whole. Without it a name may be as
// wide as it likes.
struct NickNameLettering {
  static constexpr char kPath[] = "NickNameLettering";

  TextStyle style;
  float width = INFINITY;  // canvas units
};

// On one line, within the tag.
bool FitsNameTag(std::string_view nickName);

// Publishes the local player's level and car, for every room from now on.
void UpdatePlayerProperties(const CarController& carController);

// What another player says of themselves, made fit to show. The name is one line that fits the tag, for a label that
// reads no tags.
std::string NickNameOf(const RoomPlayer& player);
int VehicleIdOf(const RoomPlayer& player);  // always one of the catalogue's
int LevelOf(const RoomPlayer& player);

void ShareGameInvitation();
void ShareRoomCodeInvitation(std::string_view roomCode);
void ShowShareSheet(const std::string& text);

}  // namespace OnlineHelperTools
}  // namespace qv
