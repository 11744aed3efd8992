#pragma once

#include <string>

// Spoilers stand on y = 0, about the middle of their feet, which reach a little below it.
namespace qv::Spoilers {

inline constexpr int kStyles = 5;  // from 1; style 0 is an empty object
inline constexpr float kWidth = 1.4f;
inline constexpr float kFootX = 0.42f;

// A Template: "Spoilers/1".
std::string Path(int style);

// Also registers the sprites "Sprites/Spoilers/<style>", from 1.
void Register();

}  // namespace qv::Spoilers
