#include "tools/pilot/game_state.h"

#include "app/ui/ui_manager.h"
#include "app/ui/ui_screen.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace qv {
namespace {

std::string CurrentScreen() {
  const auto* manager = VELMORAX::UISystem::UIManager::Instance();
  return manager && manager->currentActiveScreen ? manager->currentActiveScreen->Owner().name : "";
}

}  // namespace

GameState ReadGameState() {
  return {Scenes::Active().BuildIndex(), CurrentScreen(), Clock::Scale(), Log::ErrorCount()};
}

}  // namespace qv
