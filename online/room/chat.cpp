#include "online/room/chat.h"

#include "engine/core/strings.h"
#include "engine/scene/object.h"

namespace qv {
namespace {

constexpr char kCall[] = "ChatMessage";
constexpr int kLongestShown = 160;  // characters: more than a cell has room for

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

void NetworkViewChatManager::ChatMessage(const RoomValue& message, const MessageInfo& info) const {
  std::string text = FirstCharacters(message.Or(""), kLongestShown);
  if (text.empty() || info.sender != networkView->OwningPlayer()) return;
  std::ranges::replace_if(
      text, [](unsigned char byte) { return byte < ' '; }, ' ');
  ChatManager::OnChatMessageReceived.Raise(text, ChatManager::MessageType::Message, info);
}

}  // namespace qv
