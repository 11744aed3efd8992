/*
 * Adds to the driving HUD what a room needs: the list of players, the emotes and the chat. For
 * each, a component goes on a scene object of its own, while its widgets hang under the HUD and
 * are stored in the component's fields. Chat cells, emote buttons and player rows are not built
 * here: the components receive a name and a Build function for them. The order in AddRoomHud
 * matters, because AddHudButton puts each new button in front of the others.
 */
#include "content/screens/online/online_hud.h"
#include "content/ui/behaviours.h"
#include "content/ui/choices.h"
#include "online/room/chat_screen_manager.h"
#include "online/room/emotes.h"
#include "online/room/multiplayer_room_info_manager.h"
#include "packages/rooms/room_client.h"

namespace qv {
namespace {

using namespace Theme;

// How far down a panel starts to clear a button at the top edge: the margin, the button's height
// and a gap.
constexpr float kUnderButtons = kMargin + kTouch + kGap;
constexpr float kBubbleInset = kGap;  // on either side of a message
constexpr float kLineSpacing = 1.2f;  // of a message
constexpr float kPreviewWidth = 780;  // clear of the buttons over the road

// Before those that the row has already.
Widget AddHudButton(const DrivingScreen& driving, Icon icon, Action action, Key key) {
  const Widget button = driving.buttons.RoundButton(icon, std::move(action)).Shortcut(key);
  // The last one added stands first. Emotes come before chat in AddRoomHud, so the row reads chat,
  // emotes, and then the buttons of the drive.
  button.Root().SetSiblingIndex(0);
  return button;
}

// ---- Chat

Message::MessageView AddBubble(const Widget& cell, Color plate, Color nameColor) {
  const Widget bubble = cell.Column(0).Filling().Plated(plate).Padded(kBubbleInset, 12).Clipped();
  const Widget heading = bubble.Row();
  const Widget sender = heading.Note().Named("messageSenderText").Verbatim().Tinted(nameColor).Growing();
  const Widget time = heading.Caption();
  const Widget text = bubble.Text().Named("messageText").Verbatim().Growing();
  // Must agree with the spacing in messageLettering, which AddMessages gives to the list.
  // Otherwise the text would not take the height that was reckoned for it.
  text.Get<Label>().lineSpacing = kLineSpacing;
  text.Get<Label>().minSize = 0;  // as tall as its cell was made for it
  return {bubble, text, sender, time};
}

// Fills only the first two members of the view. A notice has no sender and no time, so those two
// stay empty and must not be written to.
Message::MessageView AddNotice(const Widget& cell, Icon icon, Color color) {
  const Widget row = cell.Row(kTightGap).Filling().Padded(kGap, 0);
  row.Glyph(icon, kBodyText).Tinted(color);
  return {row, row.Note().Named("noticeText").TextSize(kSmallestText).Growing()};
}

// A cell carries all four looks, laid over each other in the same space. None is hidden here, so
// it is for Message to show the one that suits.
void BuildMessage(Object& root) {
  const Widget cell(root);
  auto& message = cell.Add<Message>();
  message.myMessage = AddBubble(cell, kTrack, kGold);
  message.othersMessage = AddBubble(cell, kButton, kDiamond);
  message.playerJoinedMessage = AddNotice(cell, Icon::Add, kGood);
  message.playerLeftMessage = AddNotice(cell, Icon::Remove, kBad);
}

void AddMessages(const Widget& drawer, ChatScreenManager& chat) {
  const Widget content = drawer.ScrollColumn();
  content.Get<StackLayout>().SetEnabled(false);  // the list places its cells itself
  auto& view = content.Scroller().Add<ListView>();
  view.scrollView = content.Scroller();
  view.spacing = kTightGap;
  // The list sits on the chat's object, outside the chat screen, which is inactive whenever it is
  // closed.
  auto& list = chat.Owner().Add<ChatMessagesList>();
  list.messageLettering = {.font = TextFont(), .size = kBodyText, .lineSpacing = kLineSpacing};
  // The width of the text alone: AddBubble pads by the inset on the left and on the right, so it
  // is taken off twice.
  list.messageWidth = DrawerContentWidth() - 2 * kBubbleInset;
  list.scroller = view;
  list.messagePrefab = {"Message", BuildMessage};
  chat.chatMessagesList = list;
}

// Returns the whole of it, hidden.
Widget AddChatScreen(const Widget& hud, ChatScreenManager& chat) {
  const Widget screen = hud.Area("chatScreen").Filling().Hidden();
  // Shared by the veil and the drawer's header. Both captures refer to things that the scene holds
  // and not to local widgets, so the action may outlive this function.
  const Action close{"ChatScreenClosed", [&chat, &object = screen.Root()] {
                       object.SetActive(false);
                       chat.ChatScreenClosed();
                     }};
  // The veil has no colour, so the road stays in view while the area beside the drawer still
  // closes the chat.
  DrawerVeil(screen, close).Plated(kClear, 0);
  const Widget drawer = Drawer(screen);
  DrawerHeader(drawer, Term("Chat"), close);
  AddMessages(drawer, chat);

  const Widget line = drawer.Row();
  chat.inputField = line.Field("chatField", Term("Say something"), ChatManager::kLongestMessage).Growing();
  // The submitted string is not used, because SendMessage takes no argument and the chat has the
  // field itself. Submitting and the send button so end in the same call.
  chat.inputField->onSubmit.Subscribe(chat, [&chat](const std::string&) { chat.SendMessage(); });
  line.IconButton(Icon::Send, ACTION(chat, SendMessage)).Plated(kButton);
  return screen;
}

void AddChat(Scene& scene, const DrivingScreen& driving) {
  auto& chat = scene.Add("Chat").Add<ChatScreenManager>();
  const Widget preview = driving.hud.Strip().Plated(kGlass).Padded(kPadding, kTightGap).Clipped().Hidden();
  preview.AtLeast(0, kTouch).AtMost(kPreviewWidth, kTouch).At(Spot::Top, {-60, kMargin});
  preview.Glyph(Icon::Chat, kBodyText).Tinted(kGold);
  chat.messagePreviewParent = preview;
  chat.messagePreviewText = preview.Text().Named("messagePreviewText");
  const Label& previewText = *chat.messagePreviewText;
  // Repeats the lettering of the preview's label, but with the least size that it may shrink to,
  // so that text measured with it is judged at its smallest.
  chat.previewLettering = {.font = previewText.font,
                           .size = previewText.minSize,
                           .lineSpacing = previewText.lineSpacing,
                           .richText = previewText.richText};
  // The room left for the text: the strip's width less the padding at both ends, the glyph and the
  // gap after it, and its height less the padding above and below. It must follow any change to
  // the strip's padding or glyph.
  chat.previewRoom = {kPreviewWidth - 2 * kPadding - kBodyText - kGap, kTouch - 2 * kTightGap};

  const Widget screen = AddChatScreen(driving.hud, chat);
  // The screen is made active first, so that the field inside it can take the focus at the end.
  const Action open{"ChatScreenOpened", [&chat, &object = screen.Root()] {
                      object.SetActive(true);
                      chat.ChatScreenOpened();
                      chat.inputField->Focus();
                    }};
  // The badge is a child of the chat button. Offsets count inwards from the corner, so -8 makes it
  // stick out by 8 units, and the least width of 36 keeps it from getting too narrow around one
  // digit.
  const Widget badge = AddHudButton(driving, Icon::Chat, open, Key::T)
                           .Row()
                           .Centred()
                           .Plated(kBad, kRound)
                           .Padded(kTightGap, 2)
                           .AtLeast(36)
                           .At(Spot::TopRight, Vec2(-8));
  chat.unreadMessagesCountView = badge.Hidden();
  chat.unreadMessagesCountText = badge.Caption().Named("unreadMessagesCountText").Tinted(kText);
}

// ---- Emotes

void BuildEmoteButton(Object& root) {
  // The action has a name but no function. What a press does is left to the holder of
  // emoteButtonPrefab.
  const Widget button = Widget(root).Sized(112, 112).Plated(kButton).Pressable({"Emote"});
  button.Glyph(Icon::Smile, 68).Tinted(kGold).At(Spot::Centre);
}

void AddEmotes(Scene& scene, const DrivingScreen& driving) {
  auto& emotes = scene.Add("Emotes").Add<EmotesManager>();
  const Widget menu = driving.hud.Area("emotesMenu").Filling().Hidden();
  DrawerVeil(menu, ACTION(emotes, CloseEmotesMenu)).Plated(kClear, 0);
  emotes.emotesMenu = menu;
  // The panel starts empty: it is where the buttons made from emoteButtonPrefab belong. It hangs
  // from the same corner as the HUD's margin, just below the row of buttons.
  emotes.emotesHolder = PoppingIn(menu.Panel().Padded(kGap).Spaced(10).At(Spot::TopRight, {kMargin, kUnderButtons}));
  emotes.emoteButtonPrefab = {"Emote", BuildEmoteButton};
  emotes.openEmotesMenuButtons = {AddHudButton(driving, Icon::Smile, ACTION(emotes, ShowEmotesMenu), Key::M)};
}

// ---- The room and its players

void BuildPlayerRow(Object& root) {
  // The root is a bare object and not the result of Row(), so it needs a layout before Spaced can
  // set the gap.
  root.Add<StackLayout>().axis = Axis::Horizontal;
  const Widget row = Widget(root).Spaced(kGap).Tall(48);
  auto& player = row.Add<UIRoomPlayerInfo>();
  player.number = row.Figure().TextSize(kBodyText).Tinted(kGold).Aligned(Align::End).Wide(kIcon);
  player.nickName = row.Text().Named("nickName").Verbatim().Growing();
  player.platformImage = row.Glyph(Icon::Phone, kBodyText).Tinted(kMuted);
}

void AddRoomOverlay(Scene& scene, const DrivingScreen& driving) {
  auto& overlay = scene.Add("Room Overlay").Add<MultiplayerRoomInfoManager>();
  const Widget button = driving.hud.Strip().Plated(kGlass).Tall(kTouch).At(Spot::TopLeft);
  button.Pressable(ACTION(overlay, OnDropdownButtonClicked)).Shortcut(Key::Tab).Glyph(Icon::People).Tinted(kGold);
  overlay.roomInfoButton = button;
  overlay.roomName = button.Figure().Named("roomName").TextSize(34);
  button.Glyph(Icon::Down);

  // A row has room for the widest name that the tag over a car takes, at the smallest size.
  const Widget panel = driving.hud.Panel().Padded(kGap, kTightGap).Spaced(0).Wide(680);
  // One panel fills both fields: it is what gets shown or hidden, and also what the rows go into.
  overlay.playersListView = overlay.playersList = panel.At(Spot::TopLeft, {kMargin, kUnderButtons}).Hidden();
  overlay.uiPlayerInfoPrefab = {"Player", BuildPlayerRow};
  overlay.platforms = {{SpriteOf(Icon::Android), "Android"},
                       {SpriteOf(Icon::Phone), "iPhone"},
                       {SpriteOf(Icon::Code), "Editor"},
                       {SpriteOf(Icon::Laptop), "OSX"},
                       {SpriteOf(Icon::Computer), "Windows"}};
}

}  // namespace

void AddRoomHud(Scene& scene, const DrivingScreen& driving) {
  AddRoomOverlay(scene, driving);
  AddEmotes(scene, driving);
  // Asked once, while the HUD is being built. A drive that starts outside a room gets no chat
  // later on, though it has the overlay and the emotes.
  if (Rooms().InRoom()) AddChat(scene, driving);
}

}  // namespace qv
