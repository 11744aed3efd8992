/*
 * Declares a grid cell that shows a level or stays empty, and reports clicks through a callback
 * that its owner sets. Setup keeps the settings, because OnButtonClicked needs the level later.
 */
#pragma once

#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace qv {

class CanvasGroup;
class Image;
class Label;

// One cell of a chapter's grid.
class LevelButton : public Component {
 public:
  struct Settings {
    // Counts from 0; the label shows one more, so 0 reads 01.
    int level = 0;
    Color backgroundColor;
    Color textColor;
    bool isUnlocked = true;
    bool isCompleted = false;
  };

  Ref<Image> backgroundImage;
  Ref<Label> levelNum;
  Ref<Image> lockImage;
  Ref<Image> checkImage;
  Ref<CanvasGroup> canvasGroup;
  // May be left unset, and a click then does nothing.
  std::function<void(int level)> onButtonClicked;

  // Without settings the cell is empty.
  void Setup(std::optional<Settings> cell);
  void OnButtonClicked() const;

 protected:
  NEEDS_WIRING(backgroundImage, levelNum, lockImage, checkImage, canvasGroup)

 private:
  std::optional<Settings> settings;
};

}  // namespace qv
