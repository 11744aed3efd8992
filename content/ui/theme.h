#pragma once

#include <memory>

#include "content/ui/icons.h"
#include "engine/ui/image.h"

// The look of the interface. Lengths are units of a 1920 x 1080 screen.
namespace qv::Theme {

inline constexpr Color kGround = Color::Hex(0x0B0E14);
inline constexpr Color kPanel = Color::Hex(0x151A24, 0.9f);
inline constexpr Color kButton = Color::Hex(0x232A38);
inline constexpr Color kTrack = Color::Hex(0x343B49);
inline constexpr Color kGlass = kGround.WithAlpha(0.55f);  // over the road
inline constexpr Color kVeil = kGround.WithAlpha(0.88f);   // between a screen and the scene behind it
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.08f);
inline constexpr Color kText = Color::Hex(0xF4F6FA);
inline constexpr Color kMuted = Color::Hex(0x98A2B3);
inline constexpr Color kGold = Color::Hex(0xFFCC02);
inline constexpr Color kDiamond = Color::Hex(0x00D8FE);
inline constexpr Color kGood = Color::Hex(0x3DDC84);
inline constexpr Color kBad = Color::Hex(0xFF4757);

inline constexpr float kMargin = 48;
inline constexpr float kPadding = 32;
inline constexpr float kGap = 20;
inline constexpr float kTightGap = 8;
inline constexpr float kRadius = 18;
inline constexpr float kRound = 1000;  // a radius that makes a pill or a disc
inline constexpr float kTouch = 92;    // the least that a finger can be asked to hit
inline constexpr float kIcon = 44;

inline constexpr float kSmallestText = 24;
inline constexpr float kBodyText = 30;
inline constexpr float kHeadingText = 38;
inline constexpr float kTitleText = 62;
inline constexpr float kHugeText = 120;

const std::shared_ptr<Font>& DisplayFont();  // titles, buttons and figures
const std::shared_ptr<Font>& TextFont();
Sprite SpriteOf(Icon icon);

// Gold for the coin, and so on; the text's colour for most.
Color ColorOf(Icon icon);

}  // namespace qv::Theme
