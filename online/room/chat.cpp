#include "online/room/chat.h"

#include "engine/core/clock.h"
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
  if (text.empty() || info.sender != networkView->OwningPlayer() || !MayBeHeard()) return;
  ChatManager::OnChatMessageReceived.Raise(text, ChatManager::MessageType::Message, info);
}

bool NetworkViewChatManager::MayBeHeard() {
  const double now = Clock::RealNow();
  allowance = std::min(allowance + float(now - std::exchange(lastHeardAt, now)) * kMessagesPerSecond, kMessagesAtOnce);
  if (allowance < 1) return false;
  --allowance;
  return true;
}

}  // namespace qv
