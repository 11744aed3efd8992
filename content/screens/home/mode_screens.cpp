/*
 * Builds the pages that lead to a run: mode, then traffic, then road. All three work on one
 * GameModeSelectionMenu, which lives on the mode page and is passed to the others. Picking a mode
 * for a run or a kind of traffic calls the menu and then opens the next page, while picking a road
 * only selects it and leaves the run to the Start button. Outlines on the cards are tested against
 * the stored or selected value, so they follow the choice without being told of it.
 */
#include "content/screens/home/mode_screens.h"

#include "app/home/game_mode_selection_menu.h"
#include "app/home/garage_screen_manager.h"
#include "app/ui/animators/widget_animators.h"
#include "content/screens/home/choice_cards.h"
#include "content/screens/home/road_pictures.h"
#include "content/screens/run_names.h"
#include "content/ui/behaviours.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "gameplay/hud/game_results_controller.h"

namespace qv {
namespace {

using namespace Theme;
using namespace COMMON_VARIABLES::PREFERENCES;
using Mode = QZ_GamePlayHandler::Mode;

// The stored number is compared afresh whenever the outline is tested, so the mark moves by itself
// when another card is picked. `key` is captured as a view, not a copy: its characters must
// outlive the card, as those of a constant do.
void MarkWhileStored(const Choice& choice, std::string_view key, int index) {
  SeenWhile(choice.card.Outline(), [key, index] { return Prefs::GetInt(key) == index; });
}

// A choice that is stored leads straight on.
Action Then(Action first, const Action& second) {
  // The order matters: `first` runs before `second`, so the choice is already made when the next
  // page appears. The result keeps the name of `first`; that of `second` is dropped.
  return {std::move(first.name), [choose = std::move(first.run), goOn = second.run] {
            choose();
            goOn();
          }};
}

// Makes no choice itself. The action only opens the next page, so the player goes on with whatever
// is stored.
void AddNextButton(const Page& page, Action action) {
  page.finish.PrimaryButton(Term("Next"), Icon::Next, std::move(action)).AtLeast(360).Shortcut(Key::Return);
}

// `add` makes a card and registers it for the entrance, and `addRun` builds on it for the modes
// that go on to the traffic page. Career and Online use `add` alone: they leave by other ways and
// carry no mark of a stored choice.
void AddModeCards(const Screens& screens, const Page& page, GameModeSelectionMenu& menu) {
  const Widget row = AddCardRow(page.body);
  auto& entrance = page.screen.Add<GameModeSelection>();
  const auto add = [&](Action action, RoadPicture picture, Icon icon, const Phrase& name) {
    const Choice choice = AddChoice(row, std::move(action), PictureOf(picture), icon, name);
    // The card and the words on it get an animator each, so the two can move separately. Both
    // lists are filled in the same order, so equal positions belong to the same card.
    entrance.gameModesButtonsPositionAnimators.push_back(choice.card.Add<PositionAnimator>());
    entrance.gameModesButtonsContentsPositionAnimators.push_back(choice.words.Add<PositionAnimator>());
    return choice;
  };
  const auto addRun = [&](Mode mode, RoadPicture picture, Icon icon, const Phrase& note) {
    // The same int(mode) goes to SelectGameMode and to the mark below; if the two differed, the
    // outline would sit on the wrong card.
    const Action choose = Then(ACTION(menu, SelectGameMode, int(mode)), screens.Open("screenTrafficSelection"));
    const Choice choice = add(choose, picture, icon, NameOfMode(mode));
    choice.note.Note(note);
    MarkWhileStored(choice, GAME_MODE_INDEX, int(mode));
  };

  const Choice career =
      add(screens.Open("screenCareerLevelSelection"), RoadPicture::Career, Icon::Trophy, Term("Career"));
  menu.careerProgress = career.note.Note(Plain("0%")).Named("careerProgress");
  career.note.Note(Term("complete"));
  addRun(Mode::Endless, RoadPicture::Endless, Icon::Endless, Term("One crash ends it"));
  addRun(Mode::TimeAttack, RoadPicture::TimeAttack, Icon::Stopwatch, Term("Sixty seconds"));
  addRun(Mode::FreeMode, RoadPicture::FreeRide, Icon::Explore, Term("No rules, no clock"));
  add(ACTION(menu, OpenMultiplayerModeScreen), RoadPicture::Online, Icon::Globe, Term("Online"))
      .note.Note(Term("Race your friends"));
}

// There is a message and a help text for each of two platforms, and the menu holds all four. The
// messages stand inside `main`, the help texts beside it in the panel, so hiding `main` clears the
// message and the trouble button together and leaves the help in view.
void AddSignInNotice(const Widget& screen, GameModeSelectionMenu& menu) {
  const Widget notice = screen.Area("signInNoticeAlert").Filling().Hidden();
  menu.signInNoticeAlert = notice;
  const Widget panel = PoppingIn(Dialog(notice, Term("Sign in to play online")));
  const Widget main = panel.Column();
  menu.mainContent = main;
  menu.signInMessageAndroid = main.Text(Term("Online play needs the game profile of this device.")).Centred();
  menu.signInMessageiOS = main.Text(Term("Online play needs the game account in your device's settings.")).Centred();
  main.QuietButton(Term("Having trouble?"), ACTION(menu, OpenTroubleShootButtonClicked));
  menu.androidTroubleshoot =
      panel.Text(Term("Check your connection, update your device's game services, and try again.")).Centred();
  menu.iosTroubleshoot =
      panel.Text(Term("Open your device's settings, sign in to your game account there, and come back.")).Centred();
  // Both buttons belong to the panel and not to `main`, so they stay whichever of the texts is
  // shown.
  panel.PrimaryButton(Term("Sign in"), Icon::Person, ACTION(menu, SignIn)).Shortcut(Key::Return);
  panel.Button(Term("Close"), Icon::Close, ACTION(menu, CloseSignInNotice)).Shortcut(Key::Escape);
}

// Returns the menu because the traffic and map pages need the same one.
GameModeSelectionMenu& AddModeScreen(const Screens& screens) {
  const Page page = screens.AddPage("screenGameModeSelection", Term("Choose a Mode"));
  auto& menu = page.screen.Add<GameModeSelectionMenu>();
  menu.multiplayerModeScreen = screens.Screen("screenMultiplayerMode");
  AddModeCards(screens, page, menu);
  menu.leaderboardsButton = page.tools.Button(Term("Leaderboards"), Icon::Leaderboard, ACTION(menu, OpenLeaderboards));
  menu.achievementsButton = page.tools.Button(Term("Achievements"), Icon::Achievement, ACTION(menu, OpenAchievements));
  page.finish.Button(Term("Open World"), Icon::Explore, ACTION(menu, OpenMultiplayerScene));
  AddNextButton(page, screens.Open("screenTrafficSelection"));
  AddSignInNotice(page.screen, menu);
  return menu;
}

// `index` is the value that gets stored, not the card's place in the row: One Way comes first on
// the screen but stores 1, and Two Way stores 0.
void AddTrafficScreen(const Screens& screens, GameModeSelectionMenu& menu) {
  const Page page = screens.AddPage("screenTrafficSelection", Term("Choose the Traffic"));
  const Action next = screens.Open("screenMapSelection");
  const Widget row = AddCardRow(page.body);
  const auto add = [&](int index, RoadPicture picture, Icon icon, const Phrase& name, const Phrase& note) {
    const Choice choice =
        AddChoice(row, Then(ACTION(menu, SelectTrafficMode, index), next), PictureOf(picture), icon, name);
    choice.note.Note(note);
    MarkWhileStored(choice, TRAFFIC_MODE_INDEX, index);
  };
  add(1, RoadPicture::OneWay, Icon::Faster, Term("One Way"), Term("Four lanes, all going your way"));
  add(0, RoadPicture::TwoWay, Icon::TwoWay, Term("Two Way"), Term("The oncoming lanes pay extra gold"));
  AddNextButton(page, next);
}

void AddMapScreen(const Screens& screens, GameModeSelectionMenu& menu) {
  // Paired by position with HighwayGameScenesBuildIndexes: the third icon belongs to the third
  // road there. The icons also set the number of cards, so that table needs at least as many
  // entries, in the same order.
  constexpr std::array kIcons{Icon::City, Icon::Forest, Icon::Sun, Icon::Skyline, Icon::Moon};
  const Page page = screens.AddPage("screenMapSelection", Term("Choose a Road"));
  const Widget row = AddCardRow(page.body);
  for (size_t i = 0; i < kIcons.size(); ++i) {
    // From here on the road is known by its build index and not by `i`; selection, picture, name,
    // best score and outline all use it.
    const int map = SceneLoader::HighwayGameScenesBuildIndexes[i];
    const Choice choice =
        AddChoice(row, ACTION(menu, SelectMap, map), PictureOfHighway(map), kIcons[i], NameOfHighway(map));
    // Read once, while the page is built. A best of 0 counts as no score yet.
    const int best = GameResultsController::BestScore(map);
    choice.note
        .Note(best > 0 ? Term("Best score: {score}", {{"score", FormatGrouped(best, " ")}}) : Term("No score yet"))
        .Named(fmt::format("BestScore:{}", map));
    // Unlike the other two pages, this one compares with a field of the menu and not with a stored
    // preference. The menu is captured by reference and sits on another page, so it must live as
    // long as these cards.
    SeenWhile(choice.card.Outline(), [&menu, map] { return menu.selectedMapIndex == map; });
  }
  page.finish.PrimaryButton(Term("Start"), Icon::Play, ACTION(menu, StartGame)).AtLeast(360).Shortcut(Key::Return);
}

}  // namespace

// The mode page comes first because it creates the menu that the other two take. It already names
// the traffic page in its actions, before that page is added.
void AddModeScreens(const Screens& screens, GarageScreenManager& hub) {
  GameModeSelectionMenu& menu = AddModeScreen(screens);
  hub.screenGameModeSelection = menu.Owner().Get<UIScreen>();
  AddTrafficScreen(screens, menu);
  AddMapScreen(screens, menu);
}

}  // namespace qv
