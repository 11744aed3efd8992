#pragma once

#include <string>

#include "packages/rooms/network_view.h"

namespace qv {

struct ChatManager {
  enum class MessageType { Message, PlayerJoined, PlayerLeft };

  static constexpr int kLongestMessage = 80;  // characters: what the field takes, and what is shown of one received

  // With the message, or for a notice the player's nickname and empty information. Either is plain text.
  static inline Event<const std::string&, MessageType, const MessageInfo&> OnChatMessageReceived;
};

// On every player's car in a room: its owner's voice in the chat.
class NetworkViewChatManager : public Component {
 public:
  static inline Ref<NetworkViewChatManager> instance;  // on the local player's car

  // To everyone, this device included.
  void Send(std::string message);

 protected:
  void OnCreate() override;

 private:
  void ChatMessage(const RoomValue& message, const MessageInfo& info);

  Ref<NetworkView> networkView;
};

}  // namespace qv
