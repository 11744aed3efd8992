/*
 * Fills one grid cell from optional settings and passes its clicks on with the level's index.
 * Setup keeps its own copy of the settings, which it fades for a locked level before colouring the
 * graphics.
 */
#include "gameplay/career/level_button.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

void LevelButton::Setup(std::optional<Settings> cell) {
  settings = cell;
  // The bool gives an alpha of 1 or 0, so an empty cell is invisible and takes no clicks, yet its
  // object stays active in the grid.
  canvasGroup->alpha = canvasGroup->interactable = canvasGroup->blocksRaycasts = settings.has_value();
  if (!settings) return;

  if (!settings->isUnlocked) {
    settings->textColor.a = 0.7f;
    settings->backgroundColor.a = 0.8f;
  }
  backgroundImage->color = settings->backgroundColor;
  levelNum->color = lockImage->color = settings->textColor;
  checkImage->color = settings->textColor.WithAlpha(0.7f);
  levelNum->text = fmt::format("{:02}", settings->level + 1);
  levelNum->Owner().SetActive(settings->isUnlocked);
  checkImage->Owner().SetActive(settings->isCompleted);
  lockImage->Owner().SetActive(!settings->isUnlocked);
}

void LevelButton::OnButtonClicked() const {
  // Locked levels report clicks too.
  if (settings && onButtonClicked) onButtonClicked(settings->level);
}

}  // namespace qv
