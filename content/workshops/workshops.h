#pragma once

#include "engine/scene/scene.h"

// Small scenes for the components that the game's own have no place for. No menu leads to them: the pilot loads them,
// and the tests play them.
namespace qv::Workshop {

// Their build indexes. A new one takes the next number, a builder below, and a row in workshops.cpp.
enum : int {
  Props = 10,
  PictureStudio,
  SimpleHighway,
  Racers,
  Widgets,
  Lobby,
  Decorations,
  AddOns,
  Sounds,
  Overview,
};

struct Entry {
  int buildIndex;
  const char* name;
  void (*build)(Scene&);
};

void BuildProps(Scene& scene);
void BuildPictureStudio(Scene& scene);
void BuildSimpleHighway(Scene& scene);
void BuildRacers(Scene& scene);
void BuildWidgets(Scene& scene);
void BuildLobby(Scene& scene);
void BuildDecorations(Scene& scene);
void BuildAddOns(Scene& scene);
void BuildSounds(Scene& scene);
void BuildOverview(Scene& scene);

std::span<const Entry> All();
void RegisterAll();

}  // namespace qv::Workshop
