#pragma once

#include "engine/ui/input_field.h"
#include "online/room/chat_messages_list.h"

namespace qv {

// A room's chat as the player sees it: the list, a passing preview of each entry, and a count of those unread.
class ChatScreenManager : public Component {
 public:
  Ref<ChatMessagesList> chatMessagesList;
  Ref<InputField> inputField;
  Ref<Object> unreadMessagesCountView;
  Ref<Label> unreadMessagesCountText;
  Ref<Object> messagePreviewParent;
  Ref<Label> messagePreviewText;
  float messagePreviewActiveTime = 5;  // s
  // How the preview is lettered at its smallest, and the room it has. A message too long for it ends there in "…".
  TextStyle previewLettering;
  Vec2 previewRoom{INFINITY};  // canvas units

  // Until the player's car exists the text stays in the field.
  void SendMessage();
  void ChatScreenOpened();

  void ChatScreenClosed() { isChatScreenOpened = false; }

 protected:
  NEEDS_WIRING(chatMessagesList, inputField, unreadMessagesCountView, unreadMessagesCountText, messagePreviewParent,
               messagePreviewText)
  void OnEnable() override;
  void OnStep() override;

 private:
  void ChatMessageReceived(const std::string& text, ChatManager::MessageType type, const MessageInfo& info);
  void SetUnread(int count);
  std::string PreviewOf(const std::string& sender, const std::string& message) const;

  bool isChatScreenOpened = false;
  int unreadMessages = 0;
  float messagePreviewTimeLeft = 0;
};

}  // namespace qv
