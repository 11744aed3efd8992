#pragma once

namespace qv {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
  ThereAndBack,  // reaches the end halfway and returns; looped, it breathes
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far a tween has come when `t` (0 to 1) of its time has passed. Some eases overshoot.
float Eased(Ease ease, float t);

}  // namespace qv
