/*
 * Supplies the interface's fonts, icon glyphs and icon colours. Each font is made on first use and
 * shared from then on.
 */
#include "content/ui/theme.h"

namespace qv::Theme {
namespace {

std::shared_ptr<Font> WithFallbacks(std::string file, std::shared_ptr<Font> bold = {}) {
  // The wanted face comes first, and those that fill in for characters it lacks come after.
  std::vector<std::string> files{std::move(file), "NotoSansArabic-Bold.ttf", "NotoSans-Bold.ttf",
                                 "NotoSansSymbols-Bold.ttf", "NotoSansSymbols2-Regular.ttf"};
  return std::make_shared<Font>(std::move(files), std::move(bold));
}

}  // namespace

const std::shared_ptr<Font>& DisplayFont() {
  static const auto font = WithFallbacks("InterDisplay-BlackItalic.otf");
  return font;
}

const std::shared_ptr<Font>& TextFont() {
  static const auto font = WithFallbacks("Inter-SemiBold.otf", WithFallbacks("Inter-ExtraBold.otf"));
  return font;
}

Sprite SpriteOf(Icon icon) {
  static const auto font = std::make_shared<Font>(std::vector<std::string>{"MaterialIcons-Regular.ttf"});
  // An Icon's value is its code point in the icon font.
  return {.font = font, .glyph = char32_t(icon)};
}

Color ColorOf(Icon icon) {
  switch (icon) {
    case Icon::Gold: return kGold;
    case Icon::Diamond: return kDiamond;
    case Icon::Experience: return kGood;
    default: return kText;
  }
}

}  // namespace qv::Theme
