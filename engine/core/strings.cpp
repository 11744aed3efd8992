/*
 * Decodes UTF-8 into code points and encodes it back, and builds on that pair the helpers that
 * count, cut, change case or filter. A character here is one code point, so a letter followed by a
 * combining accent counts as two. Trimming and the number helpers work on bytes, as the blanks,
 * signs and digits they handle are ASCII. Nothing is kept between calls.
 */
#include "engine/core/strings.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string Mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = map(character);
  return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    // A length below 1 means that no character could be read. One byte is then skipped, so the
    // loop goes on to the end: a three-byte character cut off after two bytes gives two U+FFFD.
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &character);
    characters += length > 0 ? char32_t(character) : kReplacement;
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    uint8_t bytes[4];
    // Surrogates and numbers above U+10FFFF have no UTF-8 form, so they are replaced.
    const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(character) ? character : kReplacement, bytes);
    text.append(bytes, bytes + length);
  }
  return text;
}

int CharacterCount(std::string_view text) { return int(DecodeUtf8(text).size()); }

std::string FirstCharacters(std::string_view text, int count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

std::string ToUpper(std::string_view text) { return Mapped(text, utf8proc_toupper); }

std::string ToLower(std::string_view text) { return Mapped(text, utf8proc_tolower); }

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  // The result is a view into the caller's text and lasts no longer than that.
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string Printable(std::string_view text) {
  std::u32string shown;
  for (const char32_t character : DecodeUtf8(text)) {
    const auto category = utf8proc_category(utf8proc_int32_t(character));
    if (category == UTF8PROC_CATEGORY_CF) continue;
    shown += category == UTF8PROC_CATEGORY_CC ? U' ' : character;
  }
  return EncodeUtf8(shown);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus. The plus of "+-5" stays, so that it fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops short of the end, and "3000000000" is out of range; both give nothing.
  if (failure != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

std::string FormatFixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounding 0.125 to two decimals goes by 12.5 and 13 to "0.13". Adding 0.0 turns the -0.0 that
  // -0.001 becomes into plain zero.
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string WrapWords(std::string_view text, int width) {
  std::string wrapped;
  int lineLength = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    const int length = CharacterCount(word);
    // The 1 is the blank between them: at width 10, a line of 6 and a word of 4 make 11, so the
    // line breaks.
    if (lineLength > 0 && lineLength + 1 + length > width) {
      wrapped += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += length;
    at = end + 1;
  }
  return wrapped;
}

std::string FormatGrouped(int64_t value, std::string_view separator) {
  std::string text = std::to_string(value);
  // Going from the right leaves the places still to come unmoved. With a minus the loop stops
  // above 1, so "-250" does not become "-,250".
  for (int at = int(text.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3) text.insert(at, separator);
  return text;
}

}  // namespace qv
