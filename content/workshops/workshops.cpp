#include "content/workshops/workshops.h"

namespace qv::Workshop {

void RegisterAll() {
  Scenes::Register(Props, "Props Workshop", BuildProps);
  Scenes::Register(PictureStudio, "Picture Studio", BuildPictureStudio);
  Scenes::Register(SimpleHighway, "Simple Highway", BuildSimpleHighway);
  Scenes::Register(Racers, "Racers Workshop", BuildRacers);
  Scenes::Register(Widgets, "Widgets Workshop", BuildWidgets);
  Scenes::Register(Lobby, "Lobby Workshop", BuildLobby);
}

}  // namespace qv::Workshop
