/*
 * Keeps the one table of workshops, which RegisterAll passes on to Scenes row by row. Anything
 * that lists the workshops goes through All, so it sees the same rows.
 */
#include "content/workshops/workshops.h"

namespace qv::Workshop {

std::span<const Entry> All() {
  // Static, because the returned span only points at the rows and must outlive the call.
  static constexpr Entry kWorkshops[] = {
      {Props, "Props Workshop", BuildProps},
      {PictureStudio, "Picture Studio", BuildPictureStudio},
      {SimpleHighway, "Simple Highway", BuildSimpleHighway},
      {Racers, "Racers Workshop", BuildRacers},
      {Widgets, "Widgets Workshop", BuildWidgets},
      {Lobby, "Lobby Workshop", BuildLobby},
      {Decorations, "Decorations Workshop", BuildDecorations},
      {AddOns, "Add-ons Workshop", BuildAddOns},
      {Sounds, "Sounds Workshop", BuildSounds},
      {Overview, "Overview", BuildOverview},
  };
  return kWorkshops;
}

void RegisterAll() {
  for (const auto& [buildIndex, name, build] : All()) Scenes::Register(buildIndex, name, build);
}

}  // namespace qv::Workshop
