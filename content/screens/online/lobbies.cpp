/*
 * Builds the three online lobbies: traffic, racing and free drive. Each Add function makes a menu
 * column, hands it to the MultiplayerLobbyScreenManager, puts the lobby component on it through
 * AddLobby, and then fills it with widgets that the component keeps by reference. The lobby has to
 * exist before its contents, since buttons bind to its methods and lists such as playerItems are
 * filled as the seats are made. Map tabs, code entry, code plate and seats are shared helpers, so
 * a change to one of them reaches several lobbies.
 */
#include "content/screens/online/lobbies.h"

#include "app/scene_loader.h"
#include "content/maps/open_world_map.h"
#include "content/screens/home/road_pictures.h"
#include "content/screens/run_names.h"
#include "content/ui/choices.h"
#include "content/ui/screens.h"
#include "engine/scene/resources.h"
#include "online/lobby/multiplayer_free_mode_lobby_screen.h"
#include "online/lobby/multiplayer_lobby_screen_manager.h"
#include "online/lobby/multiplayer_racing_lobby_screen.h"
#include "online/lobby/traffic_mode_lobby_screen.h"

namespace qv {
namespace {

using namespace Theme;

constexpr float kMainActionWidth = 360;
constexpr float kSeatWidth = 520;  // at most

// ---- What the lobbies share

template <class Lobby>
Lobby& AddLobby(const Widget& menu, MultiplayerLobbyScreenManager& menus, const LobbyMessages& messages) {
  // The menu starts hidden, and the component sits on the menu itself. lobbyManager is taken from
  // the menus at this moment, so it must be set there before any lobby is added.
  auto& lobby = menu.Growing().Hidden().Add<Lobby>();
  lobby.lobbyManager = menus.lobbyManager;
  lobby.messageJoinRoomFailed = messages.joinFailed;
  return lobby;
}

std::vector<MapOffer> HighwayOffers() {
  std::vector<MapOffer> offers;
  // Cards follow the order of the build indexes, so a tab's position is also the position of its
  // highway in that list.
  for (int map : SceneLoader::HighwayGameScenesBuildIndexes)
    offers.push_back({NameOfHighway(map), PictureOfHighway(map)});
  return offers;
}

// A UITabManager, whose cards are named "SelectTab:<position>:true".
Widget MapTabs(const Widget& parent, const std::vector<MapOffer>& offers) {
  const Widget row = parent.Row().Stretched().Growing();
  auto& tabs = row.Add<UITabManager>();
  for (const MapOffer& offer : offers) {
    // The card isn't in the list yet, so the list's size is its position: the first card selects
    // tab 0, the second tab 1. Moving push_back above this line would shift every card by one.
    const Widget card = row.Area().Growing().Card(ACTION(tabs, SelectTab, int(tabs.tabs.size()), true));
    // Without padding or spacing the picture reaches the card's edges, which is why the next line
    // rounds its two upper corners.
    card.Filling().Padded(0).Spaced(0);
    card.Picture(offer.picture, Image::Fit::Cover).Growing().Get<Image>().cornerRadii = {kRadius, kRadius, 0, 0};
    card.Row().Centred().Padded(kGap, 0).Tall(110).Heading(offer.name).TextSize(32).Centred();
    auto& tab = card.Add<UITab>();
    // The outline is what marks the chosen card, as the tab's active state.
    tab.activeState = card.Outline();
    tabs.tabs.push_back(tab);
  }
  return row;
}

// An InputField, and the button that goes with it.
Widget CodeEntry(const Widget& parent, std::string name, const Action& join) {
  constexpr int kLongerThanAnyCode = 10;
  const Widget row = parent.Row();
  auto& field = row.Field(std::move(name), Term("Room code"), kLongerThanAnyCode).Wide(330).Get<InputField>();
  // Submitting the field does the same as pressing Join. The submitted text is ignored, so the
  // action has to read the field itself. The callable is copied into the lambda, which therefore
  // doesn't depend on the caller's Action.
  field.onSubmit.Subscribe(field, [run = join.run](const std::string&) { run(); });
  row.Button(Term("Join"), Icon::None, join);
  return row;
}

// Gives `code` the label on which the room's code stands.
Widget CodePlate(const Widget& parent, ModeLobby& lobby, Ref<Label>& code) {
  // Takes the common ModeLobby, so that one plate serves both traffic and racing; copy and share
  // go to whichever lobby was passed.
  const Widget plate = parent.Strip().Padded(kGap, kTightGap);
  plate.Caption(Term("Room code"));
  code = plate.Title().Named("RoomCode").Verbatim().Tinted(kGold);
  // Keeps the code on one line.
  code->wraps = false;
  plate.IconButton(Icon::Copy, ACTION(lobby, OnCopyRoomCodeButtonClicked)).Plated(kButton);
  plate.IconButton(Icon::Share, ACTION(lobby, OnShareRoomCodeButtonClicked)).Plated(kButton);
  return plate;
}

// Seats grow to share the row, but stop at kSeatWidth, so that a few of them don't stretch across
// the whole screen.
Widget Seat(const Widget& row) { return row.Area("Seat").Plated().Growing().AtMost(kSeatWidth); }

// A car over its driver's name. What is then added comes below.
template <class View>
Widget Driver(const Widget& seat, View& view, int number) {
  // A template because the lobbies have different view types; any type with carImage and
  // playerNameText will do. The number only makes the label's name unique, as in "PlayerName:0".
  const Widget column = seat.Column(kTightGap).Filling().Padded(kGap, kPadding);
  view.carImage = column.Picture().Growing();
  view.playerNameText = column.Heading().Named(fmt::format("PlayerName:{}", number)).Verbatim().Centred();
  return column;
}

// Returns the whole line, so that the spinner and its words are shown and hidden together.
Widget Waiting(const Widget& row, const Phrase& phrase) {
  const Widget line = row.Row();
  line.Spinner().Sized(kIcon, kIcon);
  line.Heading(phrase);
  return line;
}

// ---- Traffic

void AddTrafficEntrance(const Widget& menu, TrafficModeLobbyScreen& lobby) {
  // The entrance and the room are two columns of the same menu, kept as mainMenu and roomMenu so
  // that the lobby can switch between them.
  const Widget main = menu.Column(kPadding).Named("mainMenu").Growing();
  lobby.mainMenu = main;
  const Widget heading = main.Row();
  heading.Heading(Term("Traffic")).Tinted(kGold);
  heading.Note(Term("Pick a road and make a room, or join a friend's by its code."));
  lobby.locationSelector = MapTabs(main, HighwayOffers());
  const Widget footer = main.Row();
  lobby.roomNameInputField = CodeEntry(footer, "roomNameInputField", ACTION(lobby, OnJoinButtonClicked));
  footer.Spacer();
  footer.PrimaryButton(Term("Create room"), Icon::Add, ACTION(lobby, OnCreateButtonClicked)).AtLeast(kMainActionWidth);
}

TrafficModePlayerItem& AddTrafficSeat(const Widget& row, int number) {
  // The two states are laid over each other in one seat, each filling it: the driver, and the
  // figure of a free seat.
  const Widget seat = Seat(row);
  auto& item = seat.Add<TrafficModePlayerItem>();
  const Widget taken = Driver(seat, item, number);
  item.defaultState = taken;
  item.hostIndicator = taken.Amount(Icon::Star, Term("Host")).At(Spot::Top, {0, kPadding});
  const Widget empty = seat.Column().Centred().Filling().Padded(kGap);
  empty.Glyph(Icon::Person, kHugeText).Tinted(kTrack);
  empty.Caption(Term("Free seat"));
  // Despite its name, this state shows a free seat; nothing in it turns or waits.
  item.loadingState = empty;
  return item;
}

void AddTrafficRoom(const Widget& menu, TrafficModeLobbyScreen& lobby) {
  const Widget room = menu.Column(kPadding).Named("roomMenu").Growing();
  lobby.roomMenu = room;
  const Widget heading = room.Row();
  heading.Heading(Term("Traffic")).Tinted(kGold).Growing();
  lobby.playerCountTitle = heading.Heading().Named("playerCountTitle");
  const Widget seats = room.Row().Stretched().Gathered(Align::Centre).Growing();
  // All seats are made in advance, up to kMaxPlayers, and playerItems holds them in the order of
  // the row.
  for (int seat = 0; seat < lobby.kMaxPlayers; ++seat) lobby.playerItems.push_back(AddTrafficSeat(seats, seat));

  const Widget footer = room.Row();
  // The plate writes its label into roomCodeText, which is passed by reference.
  CodePlate(footer, lobby, lobby.roomCodeText);
  footer.Spacer();
  lobby.morePlayersRequiredTitle = Waiting(footer, Term("More players are needed"));
  lobby.waitingForHostTitle = Waiting(footer, Term("Waiting for the host"));
  lobby.startGameButton = footer.PrimaryButton(Term("Start"), Icon::Play, ACTION(lobby, OnStartGameButtonClicked))
                              .AtLeast(kMainActionWidth);
}

// ---- Racing

void AddRacerCard(const Widget& row, MultiplayerRacingLobbyScreen& lobby) {
  // The seat is the background and the card lies inside it, so hiding a card leaves its plate in
  // place. Both lists grow by one here and must stay in step: view 1 belongs to background 1.
  const Widget seat = Seat(row);
  const Widget card = seat.Area().Filling();
  auto& view = card.Add<RacingPlayerView>();
  // The number is read before this view is added, so the first racer is 0. The level goes below
  // the name, in the column that Driver returns.
  const Widget level = Driver(card, view, int(lobby.playerViews.size())).Row(kTightGap).Centred();
  level.Caption(Term("Level"));
  view.levelText = level.Text().Tinted(kGold);
  view.versusView = card.Title(Term("VS")).Tinted(kBad).At(Spot::Top, {0, kPadding});
  lobby.playerViews.push_back(view);
  lobby.playerViewsBackgrounds.push_back(seat);
}

void AddRacingHeader(const Widget& menu, MultiplayerRacingLobbyScreen& lobby, MultiplayerLobbyScreenManager& menus) {
  const Widget header = menu.Row(kPadding).Tall(kTouch);
  // Back goes to the menus rather than to the lobby. Escape is also the key of Cancel in the
  // footer, so a change to either shortcut concerns both buttons.
  lobby.goBackButton = header.IconButton(Icon::Back, ACTION(menus, OnBackButtonPressed))
                           .Shortcut(Key::Escape)
                           .Sounding(SoundType::ButtonClickBack);
  header.Title(Term("Racing")).Growing();
  lobby.winRateText = header.Amount(Icon::Trophy).Named("winRateText");
  Balances(header);
}

void AddRacingStatus(const Widget& menu, MultiplayerRacingLobbyScreen& lobby) {
  // The lines for the different stages of waiting share one centred row, and the lobby holds each
  // separately so that it can show the one that fits.
  const Widget status = menu.Row().Centred();
  lobby.raceAgainstFriendsSubtitle = status.Heading(Term("Race against your friends"));
  lobby.morePlayersRequiredText = Waiting(status, Term("More players are needed"));
  lobby.waitingForHostToStartText = Waiting(status, Term("Waiting for the host"));
  lobby.timerText = status.Figure().Named("timerText");
  lobby.countdownText = status.Figure().Named("countdownText").TextSize(kTitleText).Tinted(kGold);
  lobby.preparingToLoadAnimationView = Waiting(status, Term("Preparing the race"));
}

void AddRacingFooter(const Widget& menu, MultiplayerRacingLobbyScreen& lobby) {
  // The height allows for a kTouch control plus the plate's kTightGap above and below, so the
  // footer doesn't jump when the code plate comes or goes.
  const Widget footer = menu.Row().Tall(kTouch + 2 * kTightGap);
  const Widget entry =
      CodeEntry(footer, "joinRaceWithFriendsInputField", ACTION(lobby, OnJoinRaceWithFriendsButtonClicked));
  // The same row serves twice: as the part of the menu to show or hide, and as the place of the
  // input field.
  lobby.mainMenu = entry;
  lobby.joinRaceWithFriendsInputField = entry;
  lobby.roomCodeView = CodePlate(footer, lobby, lobby.roomCodeTextView);
  lobby.inviteFriendsButton = footer.Button(Term("Invite"), Icon::People, ACTION(lobby, OnInviteFriendsButtonClicked));
  footer.Spacer();
  lobby.raceWithFriendsButton =
      footer.Button(Term("With friends"), Icon::People, ACTION(lobby, OnCreateRaceWithFriendsButtonClicked));
  lobby.cancleRaceButton = footer.Button(Term("Cancel"), Icon::Close, ACTION(lobby, OnCancelRaceButtonClicked))
                               .Shortcut(Key::Escape)
                               .Sounding(SoundType::ButtonClickCancel);
  lobby.startRaceButton =
      footer.PrimaryButton(Term("Race"), Icon::Play, ACTION(lobby, OnStartRaceButtonClicked)).AtLeast(kMainActionWidth);
}

}  // namespace

std::vector<MapOffer> OpenWorldOffers() {
  // Names are matched to maps by position in OpenWorldMap::All(): the first map is "Harbour". A
  // new map needs its name at the same place here, as at() throws when a third map finds only two
  // names.
  constexpr std::array kNames{"Harbour", "Drift Mansion"};
  std::vector<MapOffer> offers;
  for (const OpenWorldMap& map : OpenWorldMap::All()) {
    offers.push_back({Term(kNames.at(offers.size())), *Resources::Keep<Sprite>(fmt::format("Maps/{}", map.sceneName))});
  }
  return offers;
}

void AddTrafficLobby(const Widget& body, MultiplayerLobbyScreenManager& menus, const LobbyMessages& messages) {
  const Widget menu = body.Column().Named("MenuTrafficMode");
  menus.MenuTrafficMode = menu;
  // The lobby comes before the entrance and the room, which both store their widgets in it.
  auto& lobby = AddLobby<TrafficModeLobbyScreen>(menu, menus, messages);
  menus.trafficModeLobbyScreen = lobby;
  lobby.lobbyScreenManager = menus;
  // The message for a failed creation also serves as the one for a failed connection, here and in
  // the racing lobby.
  lobby.messageConnectionFailed = messages.createFailed;
  lobby.gameAlreadyStartedMessage = messages.alreadyStarted;
  AddTrafficEntrance(menu, lobby);
  AddTrafficRoom(menu, lobby);
}

void AddRacingLobby(const Widget& body, MultiplayerLobbyScreenManager& menus, const LobbyMessages& messages) {
  const Widget menu = body.Column(kPadding).Named("MenuRaceMode");
  menus.MenuRaceMode = menu;
  auto& lobby = AddLobby<MultiplayerRacingLobbyScreen>(menu, menus, messages);
  lobby.messageConnectionFailed = messages.createFailed;
  AddRacingHeader(menu, lobby, menus);
  const Widget middle = menu.Row().Stretched().Gathered(Align::Centre).Growing();
  // The cards are added before the maps, so the racers stand first in the row. The maps ask for a
  // growth of 3 to get more of the width than a seat.
  for (int card = 0; card < lobby.kMaxPlayers; ++card) AddRacerCard(middle, lobby);
  const Widget maps = MapTabs(middle, HighwayOffers()).Growing(3);
  // One row in two roles: the menu that can be hidden as a whole, and the selector that tells
  // which highway is chosen.
  lobby.mapSelectionMenu = maps;
  lobby.locationSelector = maps;
  AddRacingStatus(menu, lobby);
  AddRacingFooter(menu, lobby);
}

void AddFreeDriveLobby(const Widget& body, MultiplayerLobbyScreenManager& menus, const LobbyMessages& messages) {
  const Widget menu = body.Column(kPadding).Named("MenuOpenWorldMode");
  menus.MenuOpenWorldMode = menu;
  auto& lobby = AddLobby<MultiplayerFreeModeLobbyScreen>(menu, menus, messages);
  lobby.messageCreateRoomFailed = messages.createFailed;

  const Widget heading = menu.Row();
  heading.Heading(Term("Open World")).Tinted(kGold).Growing();
  lobby.serverStatsText = heading.Amount(Icon::Globe).Named("serverStatsText");

  const Widget middle = menu.Row().Stretched().Growing();
  // The tabs follow the order of OpenWorldOffers, so the selected position is also the map's
  // position in OpenWorldMap::All().
  lobby.locationsTabSelector = MapTabs(middle, OpenWorldOffers());
  const Widget own = middle.Panel().Wide(480);
  own.Heading(Term("Your own room"));
  own.Note(Term("A private room is found only by its code."));
  // The switch only holds the choice; the lobby keeps it to read when a room is created.
  lobby.makeRoomPrivateSwitch = SlideSwitch(own.Line(Icon::Lock, Term("Private")), "makeRoomPrivateSwitch");
  own.Spacer();
  own.Button(Term("Create room"), Icon::Add, ACTION(lobby, OnCreateSessionButtonClicked));
  own.Button(Term("Invite"), Icon::People, ACTION(lobby, OnInviteFriendButtonClicked));

  const Widget footer = menu.Row();
  lobby.sessionNameInputField =
      CodeEntry(footer, "sessionNameInputField", ACTION(lobby, OnJoinSessionByNameButtonClicked));
  footer.Spacer();
  footer.PrimaryButton(Term("Quick game"), Icon::Play, ACTION(lobby, OnQuckGameButtonClicked)).AtLeast(480);
}

}  // namespace qv
