/*
 * Holds the short texts that serve as keys of a player's room properties, so that the code that
 * writes a value and the code that reads it on another device agree on its name.
 */
#pragma once

// What a player tells the room about themselves and their car. Other players' games depend on the exact texts.
namespace qv::PlayerPropertiesKeys {

// The numbered keys fill 0 to 31 without a gap, though not in the order of the lines, so the next
// free number is 32. Giving one number to two keys would make their values overwrite each other in
// the same player's properties.
inline constexpr char VEHICLE_ID[] = "0";
inline constexpr char PLAYER_LEVEL[] = "PL";
// Stands out of sequence, which is why the numbers further down go from 28 to 30.
inline constexpr char PLAYER_INFO_DEVICE_PLATFORM[] = "29";
// The race manager sets it once the local car is loaded and empties it when the race is disabled.
// A player without it counts as not ready.
inline constexpr char IS_READY[] = "isR";  // the race car is on the grid

inline constexpr char VEHICLE_POWER_HP[] = "1";
inline constexpr char VEHICLE_POWER_NM[] = "2";

inline constexpr char VEHICLE_CUSTOMIZATION_WHEELS_RIM_ID[] = "3";
inline constexpr char VEHICLE_CUSTOMIZATION_WHEELS_RIM_COLOR_ID[] = "4";
inline constexpr char VEHICLE_CUSTOMIZATION_WHEELS_RIM_SIZE[] = "5";
inline constexpr char VEHICLE_CUSTOMIZATION_WHEELS_RIM_MATERIAL_ID[] = "6";
inline constexpr char VEHICLE_CUSTOMIZATION_WHEELS_TIRE_MATERIAL_ID[] = "7";
inline constexpr char VEHICLE_CUSTOMIZATION_WHEELS_CALIPER_COLOR_ID[] = "8";

inline constexpr char VEHICLE_CUSTOMIZATION_COLORS_BODY_PARTS_COLORS_IDS[] = "9";
inline constexpr char VEHICLE_CUSTOMIZATION_COLORS_BODY_PARTS_SMOOTHNESS[] = "10";
inline constexpr char VEHICLE_CUSTOMIZATION_COLORS_BODY_PARTS_METALICNESS[] = "11";
inline constexpr char VEHICLE_CUSTOMIZATION_COLORS_BODY_PARTS_MATERIALS_IDS[] = "12";  // reserved
inline constexpr char VEHICLE_CUSTOMIZATION_COLORS_WINDOW_COLOR_ID[] = "13";
inline constexpr char VEHICLE_CUSTOMIZATION_COLORS_WINDOW_OPACITY_ID[] = "14";

inline constexpr char VEHICLE_CUSTOMIZATION_SPOILER_ID[] = "15";
inline constexpr char VEHICLE_CUSTOMIZATION_SPOILER_COLOR_ID[] = "16";
inline constexpr char VEHICLE_CUSTOMIZATION_LICENSEPLATE_BACKGROUND_ID[] = "17";
inline constexpr char VEHICLE_CUSTOMIZATION_LICENSEPLATE_TEXT[] = "18";

inline constexpr char VEHICLE_SUSPENSION_FRONT_CAMBER[] = "19";
inline constexpr char VEHICLE_SUSPENSION_REAR_CAMBER[] = "20";
inline constexpr char VEHICLE_SUSPENSION_FRONT_HEIGHT[] = "21";
inline constexpr char VEHICLE_SUSPENSION_REAR_HEIGHT[] = "22";
inline constexpr char VEHICLE_SUSPENSION_FRONT_DISTANCE[] = "23";
inline constexpr char VEHICLE_SUSPENSION_REAR_DISTANCE[] = "24";
inline constexpr char VEHICLE_SUSPENSION_FRONT_SCALE[] = "25";
inline constexpr char VEHICLE_SUSPENSION_REAR_SCALE[] = "26";

inline constexpr char VEHICLE_NEON_ID[] = "27";
inline constexpr char VEHICLE_NEON_BLINKRATE_ID[] = "28";
inline constexpr char VEHICLE_CUSTOMIZATION_FLAG_ID[] = "30";
inline constexpr char VEHICLE_CUSTOMIZATION_FLAG_POSITION[] = "31";

}  // namespace qv::PlayerPropertiesKeys
