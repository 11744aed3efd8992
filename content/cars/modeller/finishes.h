/*
 * Defines the constant surfaces from which car meshes are built, and the circuit numbers that mark
 * some of them as lamps. Named gives design files a way to most of the same constants.
 */
#pragma once

#include "engine/render/mesh.h"

namespace qv {

class Json;

// The lamp circuits of a car's mesh.
namespace Circuit {

// Unscoped, so that its values go into a Surface without a cast; the namespace keeps names such as
// Head and Tail from spilling out.
enum : uint8_t { Always, Head, Tail, Brake, LeftIndicator, RightIndicator, Reverse };

}  // namespace Circuit

// What cars are made of.
namespace Finish {

inline constexpr Surface kPaint = kPainted;
// Naming the fields leaves the others at their defaults; the fixed colours below go by position
// instead.
inline constexpr Surface kShade{.color = Color::Hex(0x9A9A9A), .painted = true};
inline constexpr Surface kSeam{.color = Color::Hex(0x505050), .painted = true};
inline constexpr Surface kGlass{Color::Hex(0x141C28), 1};
inline constexpr Surface kMirror{Color::Hex(0x161C26), 1, 0.35f};  // dark until a picture is laid over it
inline constexpr Surface kBlack{Color::Hex(0x0C0D10), 0.75f};
inline constexpr Surface kPlastic{Color::Hex(0x222428), 0.15f};
inline constexpr Surface kCarbon{Color::Hex(0x2C2F35), 0.55f, 0.2f};
inline constexpr Surface kVoid{Color::Hex(0x060607)};
inline constexpr Surface kChrome{Color::Hex(0xE6E9EE), 1, 0.7f};
inline constexpr Surface kAlloy{Color::Hex(0xA9AEB6), 0.6f, 0.4f};
inline constexpr Surface kIvory{Color::Hex(0xEDEDE8), 0.7f};
inline constexpr Surface kAccent{Color::Hex(0xD8202A), 0.7f};
inline constexpr Surface kPlate{Color::Hex(0xE4E4DC), 0.2f, 0, 0.1f};
inline constexpr Surface kRubber{Color::Hex(0x1B1C1E), 0.05f};
inline constexpr Surface kLining{Color::Hex(0x2B2D33), 0, 0, 0.25f};
inline constexpr Surface kHeadlining{Color::Hex(0x464950), 0.1f, 0, 0.24f};

inline constexpr Surface kDaylight{Color::Hex(0xE8F2FF), 0.6f, 0, 1.6f};
inline constexpr Surface kSign{Color::Hex(0xFFB020), 0.3f, 0, 1.4f};
inline constexpr Surface kReflector{Color::Hex(0x8A0C10), 0.8f, 0, 0.25f};
// In these lamps the fourth value is the glow and the fifth the circuit: the brake glows at 10
// against the tail lamp's 4.
inline constexpr Surface kHead{Color::Hex(0xDCE6F2), 1, 0, 3, Circuit::Head};
inline constexpr Surface kTail{Color::Hex(0xD8141A), 0.6f, 0, 4, Circuit::Tail};
inline constexpr Surface kBrake{Color::Hex(0x8E0E14), 0.6f, 0, 10, Circuit::Brake};
// Names the right circuit, as the mounts give the right one of a pair; no finish here carries
// LeftIndicator.
inline constexpr Surface kIndicator{Color::Hex(0xD9780F), 0.6f, 0, 5, Circuit::RightIndicator};
inline constexpr Surface kReverse{Color::Hex(0xB4B8BE), 0.8f, 0, 4, Circuit::Reverse};

// The finish that a design file names.
Surface Named(const Json& name);

}  // namespace Finish

}  // namespace qv
