#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace qv {

class CarController;
class PlayerInformation;

// The catalogue of emotes. Other players' games know them by their ids.
struct Emotes {
  static constexpr char kPath[] = "EmotesData";
  static constexpr int kNone = -1;

  struct Emote {
    int id;
    Sprite icon;
    std::string fxPath;  // of a Template, which ends by itself
  };

  std::vector<Emote> emotes;

  static const Emotes* Instance();
  const Emote* GetEmote(int id) const;
};

// Shows over a car the emote that its controller names, which the car's stream carries to its copies.
class EmotesController : public Component {
 public:
  Ref<Object> emotesHolder;
  Ref<CarController> playerVehicle;
  Ref<PlayerInformation> playerInfo;  // gives way to the emote
  float emoteShowTime = 2;            // s

  void SetEmote(int id);

 protected:
  NEEDS_WIRING(emotesHolder, playerVehicle, playerInfo)
  void OnStep() override;

 private:
  void ShowEmote();
  void FinishEmote();

  int lastEmoteID = Emotes::kNone;
  Ref<Object> activeEmoteObj;
  float emoteTimeLeft = 0;
};

// The HUD's menu of emotes, wherever there may be others to see them.
class EmotesManager : public Component {
 public:
  std::vector<Ref<Object>> openEmotesMenuButtons;
  Ref<Object> emotesMenu;
  Ref<Object> emotesHolder;    // a column
  Template emoteButtonPrefab;  // with a Button, and an Image on a child "Icon"
  int emotesCoulumnsCount = 4;

  void ShowEmotesMenu() { emotesMenu->SetActive(true); }

  void CloseEmotesMenu() { emotesMenu->SetActive(false); }

  void EmoteSelected(int id);

 protected:
  NEEDS_WIRING(emotesMenu, emotesHolder, emoteButtonPrefab)
  void OnStart() override;

 private:
  Object& AddRow();
};

}  // namespace qv
