#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene.h"

namespace qv {

class GridLayout;
class LevelButton;

// One chapter's grid of levels. Three cells of its top left corner stay empty, as room for its title.
class LevelsChapter : public Component {
 public:
  static constexpr int kEmptyCells = 3;

  int chapterNumber = 0;
  int levelsCount = 0;  // cells, the empty ones included
  Color levelButtonsBackgroundColor;
  Color levelButtonsTextColor;
  Ref<GridLayout> gridLayout;
  Template levelButtonPrefab;
  std::function<void(int chapter, int level)> onLevelSelected;

  void Setup();
  void Clear();
  void OnLevelButtonClicked(int level) const;

  LevelButton* LastUnlockedLevelButton() const { return lastUnlocked; }

 protected:
  NEEDS_WIRING(gridLayout)

 private:
  void SetUpLevel(LevelButton& button, int level);

  std::vector<Ref<LevelButton>> levels;
  Ref<LevelButton> lastUnlocked;
};

}  // namespace qv
