/*
 * Builds the online screen and wires its widgets to three components on the screen's own object,
 * which look after the connection, the nickname and the menus. AddOnlineScreen makes the
 * components first, since the helpers after it store widgets in their fields and bind actions to
 * them. The mode choice and the lobbies go into the page's body, while the loading view, the
 * nickname dialog and the notices are hidden areas that cover the screen. RegisterOnlineScreen has
 * to run earlier, because the nickname dialog reads its word list from Resources.
 */
#include "content/screens/online/online_screen.h"

#include "app/home/garage_screen_manager.h"
#include "content/screens/home/choice_cards.h"
#include "content/screens/home/road_pictures.h"
#include "content/screens/online/lobbies.h"
#include "content/ui/behaviours.h"
#include "engine/scene/resources.h"
#include "online/lobby/multiplayer_lobby_manager.h"
#include "online/lobby/multiplayer_lobby_screen_manager.h"
#include "online/lobby/player_nick_name_manager.h"

namespace qv {
namespace {

using Words = std::vector<std::string>;

// The key that joins RegisterOnlineScreen, which files the list, to AddNickNameDialog, which
// fetches it.
constexpr const char* kInappropriateWords = "InappropriateWords";

using namespace Theme;

constexpr int kNickNameFieldLimit = 30;  // beyond the longest name, so that too long a name is refused and not cut

// The area to show or hide, and the column under the title, to which a caller can add lines of its
// own.
struct Notice {
  Widget whole;
  Widget words;  // a column
};

// Hidden until a component shows it, and there until the player closes it.
Notice AddNotice(const Widget& screen, const std::string& name, const Phrase& title, const Phrase& text) {
  const Widget whole = screen.Area(name).Filling().Hidden();
  const Widget panel = PoppingIn(Dialog(whole, title));
  const Widget words = panel.Column().Padded(0, kGap);
  words.Text(text).Centred();
  // The action holds a reference to the area's object and not to the local widget, so it stays
  // good after this function returns.
  const Action close{"Close:" + name, [&object = whole.Root()] { object.SetActive(false); }};
  // There is a single answer to a notice, so Return and Escape both give it.
  panel.PrimaryButton(Term("Close"), Icon::None, close).Shortcut(Key::Return).Shortcut(Key::Escape);
  return {whole, words};
}

// It has no button and no shortcut, so the player cannot dismiss it: whoever holds the view has to
// hide it again.
Widget AddLoadingView(const Widget& screen) {
  const Widget view = screen.Area("loadingProgressView").Filling().Hidden();
  view.Veil();
  const Widget middle = view.Column(kPadding).Centred().At(Spot::Centre);
  middle.Spinner();
  middle.Heading(Term("Connecting..."));
  return view;
}

// Fills the fields through which the manager works the dialog. The caller passes the page's own
// back action as `leave`, so that leaving from here does the same as leaving from the page.
void AddNickNameDialog(const Widget& screen, PlayerNickNameManager& manager, Action leave) {
  const Widget dialog = screen.Area("nickNameInputDialog").Filling().Hidden();
  manager.nickNameInputDialog = dialog;
  manager.dialogBackground = dialog.Veil(kBlack);
  // Where the page's own way back lies under the veil.
  manager.leaveButton = dialog.IconButton(Icon::Back, std::move(leave))
                            .At(Spot::TopLeft, {kMargin, kMargin - kTightGap})
                            .Shortcut(Key::Escape)
                            .Sounding(SoundType::ButtonClickBack);
  const Widget panel = DialogPanel(dialog, Term("Your nickname"));
  manager.dialogRect = panel;
  panel.Note(Term("Other players will see it. Use 4 to 20 characters, and keep it friendly.")).Centred();
  manager.inputField = panel.Field("nickNameField", Term("Nickname"), kNickNameFieldLimit);
  const Widget buttons = panel.Row();
  manager.cancelButton =
      buttons.Button(Term("Cancel"), Icon::Close, ACTION(manager, CloseDialog)).Growing().Shortcut(Key::Escape);
  manager.confirmButton = buttons.PrimaryButton(Term("Confirm"), Icon::Check, ACTION(manager, Confirm)).Growing();
  manager.inappropriateWords = *Resources::Keep<Words>(kInappropriateWords);
}

void AddModeSelection(const Widget& body, MultiplayerLobbyScreenManager& menus, PlayerNickNameManager& nickName) {
  const Widget menu = body.Column(kPadding).Named("modeSelectionMenu").Growing();
  menus.modeSelectionMenu = menu;

  const Widget row = AddCardRow(menu);
  AddChoice(row, ACTION(menus, OpenMenuRaceMode), PictureOf(RoadPicture::Online), Icon::Flag, Term("Racing"))
      .note.Note(Term("Beat up to three rivals to the line"));
  AddChoice(row, ACTION(menus, OpenMenuTrafficMode), PictureOf(RoadPicture::TwoWay), Icon::Swerve, Term("Traffic"))
      .note.Note(Term("Weave through it with your friends"));
  // The card borrows the picture of the last open world offer. The list must not be empty, and a
  // new offer at its end changes this card as well.
  AddChoice(row, ACTION(menus, OpenMenuOpenWorldMode), OpenWorldOffers().back().picture, Icon::Explore,
            Term("Open World"))
      .note.Note(Term("Roam with up to 15 players"));

  const Widget footer = menu.Row();
  // The whole strip is the button, so a press on either glyph or on the name opens the nickname
  // dialog.
  const Widget name = footer.Strip().Tall(kTouch).Pressable(ACTION(nickName, OpenDialog, false));
  name.Glyph(Icon::Person).Tinted(kGold);
  // A name is a player's own text and no term to look up, hence Verbatim.
  nickName.nickNameView = name.Text().Named("nickNameView").Verbatim();
  name.Glyph(Icon::Edit, kBodyText).Tinted(kMuted);
  footer.Spacer();
  footer.Caption(Term("Region"));
  menus.lobbyManager->regionsDropDown = footer.Dropdown("regionsDropDown").Wide(520);
}

}  // namespace

void RegisterOnlineScreen() { Resources::AddData<Words>(kInappropriateWords, "data/inappropriate_words.json"); }

void AddOnlineScreen(const Screens& screens, GarageScreenManager& hub) {
  const Widget screen = screens.Screen("screenMultiplayerMode");
  auto& connection = screen.Add<MultiplayerLobbyManager>();
  auto& nickName = screen.Add<PlayerNickNameManager>();
  auto& menus = screen.Add<MultiplayerLobbyScreenManager>();
  // Has to be set before AddModeSelection, which reaches the owner of the region list through this
  // field.
  menus.lobbyManager = connection;
  hub.screenMultiplayerMode = screen;

  const Page page =
      screens.AddPage(screen.Root().name, Term("Online"), Backdrop::Veiled, ACTION(menus, OnBackButtonPressed));
  // The manager gets the object that holds the title and not the title itself, so hiding it takes
  // away all that the holder contains.
  menus.screenTitleView = page.title.Root().Parent();
  page.tools.Root().Parent()->SetActive(false);  // each menu has a footer of its own
  AddModeSelection(page.body, menus, nickName);

  // Each lies over those before it.
  connection.loadingProgressView = AddLoadingView(screen);
  AddNickNameDialog(screen, nickName, ACTION(menus, OnBackButtonPressed));
  // One set of notices serves all three lobbies. Their words are fixed, so just the areas to show
  // are passed on.
  const LobbyMessages messages{
      .joinFailed = AddNotice(screen, "messageJoinRoomFailed", Term("Could not join"),
                              Term("Check the code, capitals included. The room may also be full or under way."))
                        .whole,
      .createFailed =
          AddNotice(screen, "messageCreateRoomFailed", Term("Could not make a room"), Term("Please try again.")).whole,
      .alreadyStarted = AddNotice(screen, "gameAlreadyStartedMessage", Term("Too late"),
                                  Term("The game in that room has already started."))
                            .whole};
  // Its column is needed again below, where the line for the error code is added under the text.
  // That line starts empty.
  const Notice failure = AddNotice(screen, "connectionFailAlert", Term("Connection failed"),
                                   Term("Check your connection, or try another region."));
  connection.connectionFailAlert = failure.whole;
  connection.connectionFailErrorCode = failure.words.Note().Named("connectionFailErrorCode").Centred();

  // The lobbies are built last, yet they lie under the overlays, because they go into the body of
  // a page that was made before them.
  AddTrafficLobby(page.body, menus, messages);
  AddRacingLobby(page.body, menus, messages);
  AddFreeDriveLobby(page.body, menus, messages);
}

}  // namespace qv
