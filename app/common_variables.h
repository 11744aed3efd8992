/*
 * Holds what several classes must agree on: scene indexes, starting balances, currency colours,
 * the keys of saved values and the links. All but the links are compile-time constants; the links
 * are functions because their texts are read from the configuration at run time.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace qv::COMMON_VARIABLES {

namespace SCENES {

inline constexpr int HOME_SCENE_INDEX = 1;
inline constexpr int GAME_PLAY_UI_SCENE_INDEX = 2;
inline constexpr int FREE_MODE_MULTIPLAYER_SCENE_1_INDEX = 8;
inline constexpr int FREE_MODE_MULTIPLAYER_SCENE_2_INDEX = 9;

}  // namespace SCENES

namespace DEFAULTS {

// The defaults are what a balance reads as while nothing is stored under its key. A new value
// therefore also reaches existing players who have never earned or spent, and nobody else. The
// first change stores the sum: earning 50 on an untouched balance writes 1050.
inline constexpr int DEFAULT_MAIN_CASH_COUNT = 1000;
inline constexpr int DEFAULT_PREMIUM_CASH_COUNT = 20;

}  // namespace DEFAULTS

namespace COLORS {

inline constexpr Color mainCashColor = Color::Hex(0xFFCC02);
inline constexpr Color premiumCashColor = Color::Hex(0x00D8FE);

}  // namespace COLORS

// The keys that more than one class reads or writes. Players' saved games depend on their exact texts.
namespace PREFERENCES {

// The position is part of the saved key, so reordering the links would hand one link's claimed
// mark to another.
inline constexpr std::string_view FREE_GIFTS = "IS_REWARD_CLAIMED_";  // followed by the link's position
// Main cash is what the economy code calls gold, and premium cash is its diamonds.
inline constexpr std::string_view MAIN_CASH = "MAIN_CASH";
inline constexpr std::string_view PREMIUM_CASH = "PREMIUM_CASH";
inline constexpr std::string_view PLAYER_EXPERIENCE = "PLAYER_XP";
inline constexpr std::string_view PLAYER_LEVEL_REWARDS_RECEIVED_PREFIX = "has_player_received_rewards_for_level";
inline constexpr std::string_view USER_SELECTED_CAR_ID = "CAR_ID_SELECTED_BY_USER";
// Ends without an underscore, unlike FREE_GIFTS. Adding one would make the stored unlocks
// unreadable.
inline constexpr std::string_view UNLOCKED_CAR = "IS_CAR_UNLOCKED";  // followed by the car's id
// The 2 belongs to the stored text, as does the 1 in steeringSensitivity1. Without it the saved
// value would no longer be found.
inline constexpr std::string_view USER_AGE = "USER_SELECTED_AGE_2";
// This and the traffic mode are stored as bare numbers, so inserting a mode before an existing one
// would change what old saves mean.
inline constexpr std::string_view GAME_MODE_INDEX = "GAME_MODE_INDEX";
inline constexpr std::string_view TRAFFIC_MODE_INDEX = "TRAFFIC_MODE_INDEX";

inline constexpr std::string_view LEGACY_TUNING_REFUND_DONE = "LEGACY_TUNING_REFUND_DONE";
inline constexpr std::string_view LEGACY_TUNING_REFUND_GOLD = "LEGACY_TUNING_REFUND_GOLD";
inline constexpr std::string_view LEGACY_TUNING_REFUND_DIAMONDS = "LEGACY_TUNING_REFUND_DIAMONDS";
inline constexpr std::string_view LEGACY_TUNING_REFUND_GIFT_GOLD = "LEGACY_TUNING_REFUND_GIFT_GOLD";

// The texts from here on are in camel case, and some differ from their constants by more than
// that: POST_PROCESSING is stored as postProcessingStateEnabled. Don't derive a key from its
// constant's name.
inline constexpr std::string_view CONTROLLER_TYPE_INDEX = "controllerTypeIndex";
inline constexpr std::string_view ENABLE_CARS_MIRRORS = "enableCarsMirrors";
inline constexpr std::string_view STEERING_SENSITIVITY = "steeringSensitivity1";
inline constexpr std::string_view STEERING_WHEEL_MAX_ANGLE = "steeringWheelMaxAngle";
inline constexpr std::string_view HIGHWAY_DRIVING_ASSISTANCE = "highwayDrivingAssistanceStateEnabled";
inline constexpr std::string_view CAMERA_SHAKE = "cameraShakeEnabled";
inline constexpr std::string_view CAMERA_AUTO_RESET = "cameraAutoResetEnabled";
inline constexpr std::string_view AUTOMATIC_GEARBOX = "automaticGearboxEnabled";
inline constexpr std::string_view SPEEDOMETER_TYPE = "speedometerType";
inline constexpr std::string_view GRAPHICS_QUALITY_INDEX = "graphicsQualityIndex";
inline constexpr std::string_view SCREEN_RESOLUTION_INDEX = "screenResolutionIndex";
inline constexpr std::string_view ANTI_ALIASING_INDEX = "antiAliasingIndex";
inline constexpr std::string_view CAMERA_FAR_DISTANCE_INDEX = "cameraFarDistanceIndex";
inline constexpr std::string_view POST_PROCESSING = "postProcessingStateEnabled";
inline constexpr std::string_view ENVIRONMENT_SOUND_VOLUME = "environmentSoundVolume";
inline constexpr std::string_view ENGINE_SOUND_VOLUME = "engineSoundVolume";
inline constexpr std::string_view UI_SOUND_VOLUME = "uiSoundVolume";

}  // namespace PREFERENCES

// From the configuration file.
namespace LINKS {

// Each call returns a new string, so a caller that wants a view or pointer into the text must keep
// the string itself.
std::string Instagram();
std::string TikTok();
std::string YouTube();
std::string ShareLink();
std::string Facebook();
std::string Discord();
std::string Telegram();
std::string Website();
std::string SupportMailbox();

// Where this platform's players rate and update the game; on a desktop, the web site.
std::string StorePage();

}  // namespace LINKS

}  // namespace qv::COMMON_VARIABLES
