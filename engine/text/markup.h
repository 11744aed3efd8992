#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace qv {

struct StyledCharacter {
  char32_t code;
  float size;
  bool bold = false;
  std::optional<Color> color;
};

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size);

// Reads <b>, <size=40> and <color=#FFCC02>. One left open lasts to the end, one closed too often is dropped, and
// anything else in angle brackets is text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size);

// Markup that reads as exactly this text, for what a player wrote.
std::string EscapeMarkup(std::string_view text);

}  // namespace qv
