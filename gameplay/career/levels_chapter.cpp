/*
 * Builds a chapter's grid, one button to a cell, and hands clicks on with the chapter's number
 * added. Setup clears the earlier buttons first, then reads each level's state from LevelsManager
 * and remembers the last unlocked button for the menu to scroll to.
 */
#include "gameplay/career/levels_chapter.h"

#include <fmt/format.h>

#include "engine/ui/layout.h"
#include "gameplay/career/level_button.h"
#include "gameplay/career/levels_manager.h"

namespace qv {

void LevelsChapter::Setup() {
  Clear();
  for (int cell = 0, level = 0; cell < levelsCount; ++cell) {
    LevelButton& button = *Instantiate(levelButtonPrefab, gridLayout->Owner()).Get<LevelButton>();
    // Cells and levels are counted apart: with a levelsCount of 6, cells 2, 4 and 5 hold levels 0,
    // 1 and 2.
    const bool isEmpty = cell == 0 || cell == 1 || cell == 3;
    isEmpty ? button.Setup({}) : SetUpLevel(button, level++);
    levels.push_back(button);
  }
}

void LevelsChapter::SetUpLevel(LevelButton& button, int level) {
  const bool unlocked = LevelsManager::IsLevelUnlocked(chapterNumber, level);
  button.Owner().name = fmt::format("OnLevelSelected:{}:{}", chapterNumber, level);
  button.Setup(LevelButton::Settings{.level = level,
                                     .backgroundColor = levelButtonsBackgroundColor,
                                     .textColor = levelButtonsTextColor,
                                     .isUnlocked = unlocked,
                                     .isCompleted = LevelsManager::IsLevelCompleted(chapterNumber, level)});
  button.onButtonClicked = [this](int clicked) { OnLevelButtonClicked(clicked); };
  // Levels come in rising order, so the highest unlocked one is kept, even beyond a locked one.
  if (unlocked) lastUnlocked = button;
}

void LevelsChapter::Clear() {
  lastUnlocked = nullptr;
  for (LevelButton* button : std::exchange(levels, {})) {
    if (button) button->Owner().Destroy();
  }
}

void LevelsChapter::OnLevelButtonClicked(int level) const {
  if (onLevelSelected) onLevelSelected(chapterNumber, level);
}

}  // namespace qv
