#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

// Switch an element between looks by index. Each takes its target from its own object when none is set.
namespace qv {

class UIImageSpriteModifier : public Component {
 public:
  std::vector<Sprite> sprites;
  Ref<Image> image;

  void SetSprite(int index);
};

class UIObjectColorModifier : public Component {
 public:
  Ref<Image> image;
  Ref<Label> text;
  std::vector<Color> colors;

  void SetColor(int colorIndex);
};

class UITextFontModifier : public Component {
 public:
  Ref<Label> text;
  std::vector<std::shared_ptr<Font>> fonts;

  void SetFont(int fontIndex);
};

}  // namespace qv
