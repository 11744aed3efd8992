/*
 * Carries chat lines between players: Send makes a call on the local player's car to every device,
 * and ChatMessage trims what arrives and raises it for listeners. The sender's own line comes back
 * by the same path.
 */
#include "online/room/chat.h"

#include "engine/core/strings.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

constexpr char kCall[] = "ChatMessage";

}  // namespace

void NetworkViewChatManager::OnCreate() {
  networkView = Owner().Get<NetworkView>();
  if (networkView->IsMine()) instance = this;
  networkView->OnCall(kCall, *this,
                      [this](const RoomValue& text, const MessageInfo& info) { ChatMessage(text, info); });
}

void NetworkViewChatManager::Send(std::string message) {
  networkView->Call(kCall, CallTarget::All, std::move(message));
}

void NetworkViewChatManager::ChatMessage(const RoomValue& message, const MessageInfo& info) {
  const std::string text{Trimmed(FirstCharacters(Printable(message.Or("")), ChatManager::kLongestMessage))};
  // A car speaks for its owner alone, so a call on it from another player is dropped, as is a text
  // left empty by the trimming.
  if (text.empty() || info.sender != networkView->OwningPlayer()) return;
  ChatManager::OnChatMessageReceived.Raise(text, ChatManager::MessageType::Message, info);
}

}  // namespace qv
