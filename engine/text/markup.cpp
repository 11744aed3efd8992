/*
 * Turns tagged text into characters that each carry their own size, weight and colour. ReadMarkup
 * takes one tag or one run of plain text at a time, and OpenTags holds a stack per attribute whose
 * top is the style in force. As the stacks are independent, tags need not close in the order they
 * opened.
 */
#include "engine/text/markup.h"

#include "engine/core/strings.h"

namespace qv {
namespace {

constexpr int kLargestSize = 1000;

class OpenTags {
 public:
  explicit OpenTags(float size) : sizes{size} {}

  // False if it is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Open(bolds, true);
    if (tag == "/b") return Close(bolds);
    if (tag == "/size") return Close(sizes);
    if (tag == "/color") return Close(colors);
    if (tag.starts_with("size=")) {
      // A size that is no number becomes 0 and is refused, so the tag shows as text. A size of
      // 5000 is cut to 1000.
      const int size = ParseInt(ValueOf(tag)).value_or(0);
      return size > 0 && Open(sizes, std::min(size, kLargestSize));
    }
    if (tag.starts_with("color=")) {
      const std::optional<Color> color = Color::Parse(ValueOf(tag) == "red" ? "#FF0000" : ValueOf(tag));
      return color && Open(colors, color);
    }
    return false;
  }

  void Append(std::string_view text, std::vector<StyledCharacter>& characters) const {
    for (char32_t code : DecodeUtf8(text)) characters.push_back({code, sizes.back(), bolds.back(), colors.back()});
  }

 private:
  static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

  static bool Open(auto& stack, auto value) {
    stack.push_back(value);
    return true;
  }

  // The bottom entry is the base style and is never popped, so back() always has a value. A
  // surplus closing tag still returns true and so is swallowed.
  static bool Close(auto& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<float> sizes;
  std::vector<bool> bolds{false};
  std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size) {
  std::vector<StyledCharacter> characters;
  OpenTags(size).Append(text, characters);
  return characters;
}

// An empty pair of tags parts each bracket from what follows it.
std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    escaped += byte;
    // "<b>" becomes "<<b></b>b>". ReadMarkup first sees the tag "<b", which it does not know, and
    // emits "<" as text; the empty pair vanishes and "b>" follows as text.
    if (byte == '<') escaped += "<b></b>";
  }
  return escaped;
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size) {
  std::vector<StyledCharacter> characters;
  OpenTags tags(size);
  while (!text.empty()) {
    const size_t close = text.front() == '<' ? text.find('>') : text.npos;
    if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else {
      // Searching from 1 takes a refused bracket as text, so the loop always advances. In "<x<b>"
      // the plain part is "<x", and "<b>" still works as a tag.
      const std::string_view plain = text.substr(0, text.find('<', 1));
      tags.Append(plain, characters);
      text.remove_prefix(plain.size());
    }
  }
  return characters;
}

}  // namespace qv
