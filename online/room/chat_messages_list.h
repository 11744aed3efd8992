#pragma once

#include <deque>

#include "online/room/chat.h"
#include "packages/list_view/list_view.h"

namespace qv {

// One entry of the chat.
struct MessageData {
  float listItemHeight = 160;
  bool isMessageMine = false;
  ChatManager::MessageType messageType = ChatManager::MessageType::Message;
  std::string messageSenderName;
  std::string messageText;  // a message's is plain; a notice's has tags
  std::string messageTimeStr;
  mutable float fittedHeight = 0;  // to a message's lines, once the list has asked for its size
};

// A cell of the chat's list, with a look for each kind of entry.
class Message : public ListCell {
 public:
  struct MessageView {
    Ref<Object> mainParent;
    Ref<Label> messageText;
    Ref<Label> messageSenderText, messageTimeText;  // a notice has neither
  };

  MessageView myMessage, othersMessage, playerJoinedMessage, playerLeftMessage;

  void SetData(const MessageData& data);

 private:
  const MessageView& ViewFor(const MessageData& data) const;
};

// Holds the chat's latest entries, and shows them with the newest in sight.
class ChatMessagesList : public Component, public ListDataSource {
 public:
  static constexpr size_t kMostKept = 100;  // entries: the oldest give way

  Ref<ListView> scroller;
  Template messagePrefab;
  // How a message is lettered in its cell, and how wide it may be there. Its height holds two lines, and grows for
  // more.
  TextStyle messageLettering;
  float messageWidth = INFINITY;  // canvas units

  // Only the new entry's cell is made or given it: a flood costs no more than what it brings into sight.
  void Append(MessageData entry);
  void UpdateChat();

  int CellCount() const override { return int(messagesData.size()); }

  // Measured only when the list is in use, so that a flood of messages that nobody reads costs no shaping.
  float CellSize(int index) const override;

  ListCell& CellAt(ListView& view, int index) override;

 protected:
  NEEDS_WIRING(scroller, messagePrefab)

  void OnCreate() override { scroller->SetDataSource(*this); }

 private:
  std::deque<MessageData> messagesData;
};

}  // namespace qv
