/*
 * Turns the local player's data into properties for the room client, and reads those of others
 * back in a form fit to show. UpdatePlayerProperties gathers car, level, power and look, while
 * NickNameOf, VehicleIdOf and LevelOf allow for names that are too wide and values that are absent
 * or unknown. The rest draws and checks room codes, names regions and shares invitations.
 */
#include "online/online_helper_tools.h"

#include <deque>

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "app/utilities.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "online/car_look_properties.h"
#include "online/player_properties_keys.h"
#include "packages/device/platform.h"
#include "packages/device/sharing.h"
#include "packages/localization/localization.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"
#include "progression/levels/experience.h"

namespace qv::OnlineHelperTools {

using namespace PlayerPropertiesKeys;
using Localization::Translate;

namespace {

constexpr int kHighestCredibleLevel = 9999;

void DescribePlatform(Properties& properties) {
  // Elsewhere than on a mobile device the key is left out, so whoever reads it must expect it to
  // be missing.
  if (!Device().IsMobile()) return;
  const std::string platform = Device().platform == Platform::Android ? "Android" : "iPhone";
  Log::Info("Platform: {}", platform);
  properties.Set(PLAYER_INFO_DEVICE_PLATFORM, platform);
}

}  // namespace

std::string ConvertFromRegionCodeToReadable(std::string_view code) {
  const auto region = std::ranges::find(networkRegions, code, &Region::code);
  return region == networkRegions.end() ? "(Error!)" : Translate(region->term);
}

// Only the number of characters is compared, not which of them are letters or digits.
bool RoomCode::Fits(std::string_view typed) const { return CharacterCount(typed) == Length(); }

std::string RoomCode::Draw() const {
  std::string code;
  // Letters come first: with two letters and a length of five, places 0 and 1 are drawn from the
  // letters and 2 to 4 from the numbers.
  for (int i = 0; i < Length(); ++i) code += Random().Pick(i < letters ? roomNameLetters : roomNameNumbers);
  return code;
}

void UpdatePlayerProperties(const CarController& carController) {
  const float torque = carController.maxEngineTorque;
  Properties properties{
      {VEHICLE_ID, PlayerVehiclesManager::Instance()->SelectedOrDefaultVehicle().id},
      {PLAYER_LEVEL, PlayerExperienceLevelManager::GetPlayerLevel()},
      {VEHICLE_POWER_HP, int(UTILITIES::GetHorsePower(torque, carController.maxEngineTorqueAtRPM))},
      {VEHICLE_POWER_NM, int(torque)},
  };
  if (const auto* hub = carController.Owner().Get<VehicleCustomizationsController>())
    WriteLook(hub->Look(), properties);
  DescribePlatform(properties);
  Rooms().SetPlayerProperties(std::move(properties));
}

bool FitsNameTag(std::string_view nickName) {
  const auto* lettering = Resources::Keep<NickNameLettering>(NickNameLettering::kPath);
  // Without the lettering resource nothing can be measured, and every name passes. The unlimited
  // extent keeps long names from being wrapped, so the full width is compared.
  return !lettering || ShapedText(nickName, lettering->style).Extent(INFINITY).size.x <= lettering->width;
}

namespace {

// A name too wide for the tag keeps as many of its first characters as fit before an ellipsis.
std::string ShownNickName(std::string_view told) {
  // Decoded to whole code points, so that the cut cannot split a UTF-8 sequence.
  const std::u32string name = DecodeUtf8(FirstCharacters(Printable(told), kLongestNickName));
  if (FitsNameTag(EncodeUtf8(name))) return EncodeUtf8(name);
  const auto shortened = [&](size_t kept) { return EncodeUtf8(name.substr(0, kept) + U'…'); };
  // Halves the gap between a length that fits and one that does not. If 7 of 12 characters fit, it
  // tries 6 (fits), 9 (too wide), 7 (fits) and 8 (too wide), which leaves 7. Keeping none, the
  // bare ellipsis, is taken to fit without being measured.
  size_t fitting = 0, tooWide = name.size();
  while (tooWide - fitting > 1) {
    const size_t middle = (fitting + tooWide) / 2;
    (FitsNameTag(shortened(middle)) ? fitting : tooWide) = middle;
  }
  return shortened(fitting);
}

// Measuring a name takes a while, and each chat message asks again for one of a room's few.
struct ShownNickNames {
  static constexpr size_t kRemembered = 32;                // a room's players
  std::deque<std::pair<std::string, std::string>> recent;  // as told, and as shown
};

}  // namespace

std::string NickNameOf(const RoomPlayer& player) {
  auto& recent = Service<ShownNickNames>().recent;
  const auto known = std::ranges::find(recent, player.nickName, &std::pair<std::string, std::string>::first);
  if (known != recent.end()) return known->second;
  // New names go in front, so the one added earliest is dropped. Finding a name again does not
  // move it forward.
  if (recent.size() == ShownNickNames::kRemembered) recent.pop_back();
  return recent.emplace_front(player.nickName, ShownNickName(player.nickName)).second;
}

int VehicleIdOf(const RoomPlayer& player) {
  PlayerVehiclesManager& catalogue = *PlayerVehiclesManager::Instance();
  const auto id = player.properties[VEHICLE_ID].As<int>();
  // The id comes from the player's properties and may be absent or not in this catalogue; the
  // default car is used then.
  return id && catalogue.GetVehicleByID(*id) ? *id : catalogue.defaultVehicleID;
}

int LevelOf(const RoomPlayer& player) { return player.properties[PLAYER_LEVEL].Within(1, kHighestCredibleLevel, 1); }

void ShareGameInvitation() {
  ShowShareSheet(fmt::format("{} {}", Translate("Invitation Message"), COMMON_VARIABLES::LINKS::ShareLink()));
}

void ShareRoomCodeInvitation(std::string_view roomCode) {
  ShowShareSheet(fmt::format("{} {}\n\n{} {}", Translate("Online Traffic Mode Invitation Message"), roomCode,
                             Translate("Download Quorvane now"), COMMON_VARIABLES::LINKS::ShareLink()));
}

void ShowShareSheet(const std::string& text) { Sharing().Share(text); }

}  // namespace qv::OnlineHelperTools
