/*
 * Each setter finds its target on first use, keeps it, and applies the list's entry; at() throws
 * for an index outside the list.
 */
#include "app/ui/widgets/modifiers.h"

namespace qv {

void UIImageSpriteModifier::SetSprite(int index) {
  if (!image) image = Owner().Get<Image>();
  image->sprite = sprites.at(index);
}

void UIObjectColorModifier::SetColor(int colorIndex) {
  // With one of the two already set, the other is not looked up and keeps its colour.
  if (!image && !text) {
    image = Owner().Get<Image>();
    text = Owner().Get<Label>();
  }
  if (image) image->color = colors.at(colorIndex);
  if (text) text->color = colors.at(colorIndex);
}

void UITextFontModifier::SetFont(int fontIndex) {
  if (!text) text = Owner().Get<Label>();
  text->font = fonts.at(fontIndex);
}

}  // namespace qv
