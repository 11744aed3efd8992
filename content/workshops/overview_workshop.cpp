// The project at a glance: a way into every scene, and how the career's demands grow.
#include "app/scene_loader.h"
#include "app/tools/scene_helpers.h"
#include "app/ui/widgets/tab_manager.h"
#include "content/maps/highway_map.h"
#include "content/maps/open_world_map.h"
#include "content/sounds/sounds.h"
#include "content/ui/screens.h"
#include "content/workshops/workshops.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/career/levels_manager.h"

namespace qv {
namespace {

using namespace Theme;

// Gives each scene a path of tab and build index, such as "Workshops/14" for the widgets, which
// AddSceneTabs takes apart again. A scene counts as enabled only if it is registered by the time
// this runs.
ProjectNavigationData Navigation() {
  ProjectNavigationData data{.tabsTitles = {"Game", "Workshops"}};
  const auto add = [&](std::string_view tab, std::string_view name, int buildIndex) {
    data.scenes.push_back({std::string(name), fmt::format("{}/{}", tab, buildIndex), Scenes::IsRegistered(buildIndex)});
  };
  add("Game", "Home", SceneLoader::GarageSceneBuildIndex);
  for (const HighwayMap& map : HighwayMap::All()) add("Game", map.sceneName, map.buildIndex);
  for (const OpenWorldMap& map : OpenWorldMap::All()) add("Game", map.sceneName, map.buildIndex);
  for (const Workshop::Entry& workshop : Workshop::All()) add("Workshops", workshop.name, workshop.buildIndex);
  return data;
}

void AddSceneTabs(const Widget& panel, const ProjectNavigationData& data, SimpleSceneLoader& loader) {
  auto& manager = panel.Add<TabManager>();
  const Widget titles = panel.Row();
  // Mark and page are pushed in the same pass, in the order of the titles, so one number stands
  // for both: 0 for Game, 1 for Workshops.
  for (int index = 0; const std::string& title : data.tabsTitles) {
    const Widget tab = titles.Button(Plain(title), Icon::None, ACTION(manager, SelectTab, index++));
    const Widget mark = tab.Area("Chosen").Filling();
    mark.Outline();
    manager.tabs.mainOptions.push_back(mark);
    const Widget page = panel.Grid(5);
    manager.tabs.gameObjects.push_back(page);
    for (const auto& [name, path, isEnabled] : data.scenes) {
      // The slash keeps a title from also matching a longer one that begins with it.
      if (!isEnabled || !path.starts_with(title + "/")) continue;
      // For "Workshops/14" this skips the nine letters and the slash, and reads 14. What follows
      // the slash must be a number, or std::stoi throws.
      page.Button(Plain(name), Icon::None, ACTION(loader, LoadScene, std::stoi(path.substr(title.size() + 1))));
    }
  }
}

// Roughly the seconds of brisk driving that its hardest goal takes.
float Demand(const LevelsManager::LevelRequirements& level) {
  // Score, distance and near misses are turned into seconds; the last two goals are taken as
  // seconds already. A level asking for 6000 points, 4 km and 10 near misses gives 150, 120 and
  // 40, so its demand is 150 unless one of those two is higher.
  constexpr float kScorePerSecond = 40, kSecondsPerKm = 30, kSecondsPerNearMiss = 4;
  return std::max({float(level.score) / kScorePerSecond, level.distance * kSecondsPerKm,
                   level.nearMiss * kSecondsPerNearMiss, level.highSpeed, level.oppositeWay});
}

void DrawChart(const DifficultyOfLevelsChecker& chart) {
  for (size_t index = 0; const LevelsManager::LevelsChapter& chapter : chart.levels->chapters) {
    // One colour serves a whole chapter, and a sixth chapter would begin again at the first of the
    // five. The list must not be empty, as its size is the divisor.
    const Color color = chart.chapterColors[index++ % chart.chapterColors.size()];
    for (const auto& level : chapter.levels) {
      const Widget line(chart.container->AddChild(chart.linePrefab.name));
      chart.linePrefab.build(line.Root());
      // At the scale of 0.8 set below, a demand of 150 seconds makes a bar 120 tall.
      line.Plated(color, 0).Tall(Demand(level) * chart.chartLineScale.y);
    }
  }
}

void AddDifficultyChart(const Widget& panel) {
  panel.Caption(Plain("Career: what each level demands"));
  auto& chart = panel.Add<DifficultyOfLevelsChecker>();
  chart.container = panel.Row(kTightGap / 2).Named("Chart").Aligned(Align::End).Growing();
  chart.linePrefab = {"Level", [](Object& root) { Widget(root).Growing(); }};
  chart.levels = LevelsManager::Instance();
  chart.chapterColors = {kGood, kDiamond, kGold, kBad, kMuted};
  chart.chartLineScale.y = 0.8f;
  // Comes last, since drawing reads the container, prefab, levels, colours and scale set above.
  DrawChart(chart);
}

}  // namespace

void Workshop::BuildOverview(Scene& scene) {
  AddUiSounds(scene);
  const Screens screens(scene);
  auto& loader = screens.Manager().Owner().Add<SimpleSceneLoader>();
  const Page page = screens.AddPage("overviewScreen", Plain("Overview"), Backdrop::Veiled,
                                    ACTION(loader, LoadScene, SceneLoader::GarageSceneBuildIndex));
  screens.Manager().mainScreen = page.screen;
  AddSceneTabs(page.body.Panel(), Navigation(), loader);
  AddDifficultyChart(page.body.Panel().Growing());
}

}  // namespace qv
