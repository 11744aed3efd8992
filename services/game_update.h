#pragma once

#include <string>

#include "engine/scene/object.h"

namespace qv {

// Fetches the version file, once in each run of the game, and tells the player of a newer build.
class GameUpdateChecker : public Component {
 public:
  static constexpr const char* GameUpdateScreenPrefabPath = "Game Update Screen";

 protected:
  void OnStart() override;

 private:
  Routine Check();

  int waitTimeForRetry = 3;  // game seconds
};

// On the root of the update dialog.
class GameUpdateScreen : public Component {
 public:
  Ref<Object> updateLaterButton;

  void SetCanSkipUpdate(bool canSkip);

  void SetLinkToUpdate(std::string link) { urlLinkToUpdate = std::move(link); }

  void OpenStorePage() const;
  void OnUpdateLaterButtonClicked();

 protected:
  NEEDS_WIRING(updateLaterButton)

 private:
  std::string urlLinkToUpdate;
  bool canSkipUpdate = true;
};

}  // namespace qv
