/*
 * Keeps the chat's entries and hands the list view a size and a filled cell for each index. An
 * entry is appended even while the list is inactive; UpdateChat then reloads the view once it is
 * in use. Heights are worked out on request and kept in the entry itself.
 */
#include "online/room/chat_messages_list.h"

namespace qv {
namespace {

constexpr int kLinesInAMessage = 2;  // that its height holds

}  // namespace

const Message::MessageView& Message::ViewFor(const MessageData& data) const {
  switch (data.messageType) {
    case ChatManager::MessageType::PlayerJoined: return playerJoinedMessage;
    case ChatManager::MessageType::PlayerLeft: return playerLeftMessage;
    default: return data.isMessageMine ? myMessage : othersMessage;
  }
}

void Message::SetData(const MessageData& data) {
  const MessageView& shown = ViewFor(data);
  for (const MessageView* view : {&myMessage, &othersMessage, &playerJoinedMessage, &playerLeftMessage}) {
    // Each look is switched on or off, so nothing depends on what the cell showed before. The
    // comparison is by address, which is why ViewFor returns a reference to a member.
    view->mainParent->SetActive(view == &shown);
  }
  shown.messageText->text = data.messageText;
  if (shown.messageSenderText) shown.messageSenderText->text = data.messageSenderName;
  if (shown.messageTimeText) shown.messageTimeText->text = data.messageTimeStr;
}

void ChatMessagesList::Append(MessageData entry) {
  messagesData.push_back(std::move(entry));
  const bool full = messagesData.size() > kMostKept;
  // With the 101st entry the oldest goes and every index drops by one, which the 1 given to
  // Advance accounts for.
  if (full) messagesData.pop_front();
  if (scroller->IsActiveAndEnabled()) scroller->Advance(full ? 1 : 0);
}

void ChatMessagesList::UpdateChat() {
  if (scroller->IsActiveAndEnabled()) scroller->ReloadData(1);
}

float ChatMessagesList::CellSize(int index) const {
  const MessageData& entry = messagesData[index];
  if (entry.messageType != ChatManager::MessageType::Message) return entry.listItemHeight;
  // Zero means not yet measured.
  if (entry.fittedHeight == 0) {
    const float line = messageLettering.size * messageLettering.lineSpacing;
    const float height = ShapedText(entry.messageText, messageLettering).Extent(messageWidth).size.y;
    // With lines of 40 units, a three-line text in a 138 unit item gives 138 + 120 - 80 = 178; one
    // or two lines leave it at 138.
    entry.fittedHeight = entry.listItemHeight + std::max(height - kLinesInAMessage * line, 0.f);
  }
  return entry.fittedHeight;
}

ListCell& ChatMessagesList::CellAt(ListView& view, int index) {
  auto& cell = view.TakeCell<Message>(messagePrefab);
  cell.SetData(messagesData[index]);
  return cell;
}

}  // namespace qv
