#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8 and their lengths count characters. A byte that is not UTF-8 reads as U+FFFD.
namespace qv {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view Trimmed(std::string_view text);

// What a player wrote, fit to show as one line: control characters become spaces, and format characters (those that
// turn the direction of the text or take no room, such as U+202E and U+200B) are left out.
std::string Printable(std::string_view text);

// The whole text, but for blanks around it, as a 32-bit integer with an optional sign.
std::optional<int> ParseInt(std::string_view text);

// "3.42". Halves round away from zero, and there is no "-0".
std::string FormatFixed(double value, int decimals);

// Lines of at most `width` characters, broken at blanks; a longer word keeps a line of its own.
std::string WrapWords(std::string_view text, int width);

// "48,250".
std::string FormatGrouped(int64_t value, std::string_view separator = ",");

}  // namespace qv
