/*
 * Turns each chat event into a list entry, a timed preview and, while the chat screen is closed,
 * one more unread. Events arrive while the component is enabled, the player's own messages among
 * them, so SendMessage adds nothing to the list itself. OnStep counts the preview's time down and
 * hides it at zero.
 */
#include "online/room/chat_screen_manager.h"

#include "app/audio_manager.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/text/markup.h"
#include "online/online_helper_tools.h"
#include "packages/localization/localization.h"

namespace qv {
namespace {

using MessageType = ChatManager::MessageType;

constexpr float kMessageHeight = 138;
constexpr float kNoticeHeight = 58;
constexpr int kMostCounted = 99;

std::string TimeOfDay() {
  const auto now = WallClock::LocalNow();
  // Taking off the whole days leaves the time since midnight, so the hours stay within 0 to 23.
  const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
  return fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count());
}

}  // namespace

void ChatScreenManager::OnEnable() {
  WhileEnabled(ChatManager::OnChatMessageReceived, [this](const auto&... event) { ChatMessageReceived(event...); });
}

void ChatScreenManager::OnStep() {
  messagePreviewTimeLeft = std::max(messagePreviewTimeLeft - Clock::kStep, 0.f);
  messagePreviewParent->SetActive(messagePreviewTimeLeft > 0);
}

void ChatScreenManager::SendMessage() {
  if (inputField->Text().empty() || !NetworkViewChatManager::instance) return;
  NetworkViewChatManager::instance->Send(inputField->Text());
  inputField->SetText("");
}

void ChatScreenManager::ChatScreenOpened() {
  isChatScreenOpened = true;
  SetUnread(0);
  chatMessagesList->UpdateChat();
}

void ChatScreenManager::SetUnread(int count) {
  unreadMessages = count;
  unreadMessagesCountView->SetActive(count > 0);
  // 99 is still written out; 100 becomes "99+".
  unreadMessagesCountText->text = count > kMostCounted ? "99+" : std::to_string(count);
}

std::string ChatScreenManager::PreviewOf(const std::string& sender, const std::string& message) const {
  // Cutting by decoded characters keeps a multi-byte one from being split. Markup is escaped after
  // the cut, so an escape is never cut in half either.
  const std::u32string characters = DecodeUtf8(message);
  const auto preview = [&](size_t kept) {
    const std::string shown = EncodeUtf8(std::u32string_view(characters).substr(0, kept));
    return fmt::format("<b>{}:</b> {}{}", EscapeMarkup(sender), EscapeMarkup(shown),
                       kept < characters.size() ? "…" : "");
  };
  const auto fits = [&](size_t kept) {
    return ShapedText(preview(kept), previewLettering).Extent(previewRoom.x).size.y <= previewRoom.y;
  };
  if (fits(characters.size())) return preview(characters.size());
  // Halves the gap between a length taken to fit and one known not to. If 50 of 80 characters fit,
  // the middles are 40, 60, 50, 55, 52 and 51, and 50 is kept. The "…" is part of each text
  // measured, so it has its room too.
  size_t fitting = 0, tooLong = characters.size();
  while (tooLong - fitting > 1) {
    const size_t middle = (fitting + tooLong) / 2;
    (fits(middle) ? fitting : tooLong) = middle;
  }
  return preview(fitting);
}

void ChatScreenManager::ChatMessageReceived(const std::string& text, MessageType type, const MessageInfo& info) {
  if (!isChatScreenOpened) SetUnread(unreadMessages + 1);

  MessageData entry{.messageType = type, .messageTimeStr = TimeOfDay()};
  std::string& preview = messagePreviewText->text;
  if (type == MessageType::Message) {
    entry.listItemHeight = kMessageHeight;
    // The sender may be read in this branch alone: a notice comes with empty information, and its
    // text is the nickname.
    entry.isMessageMine = info.sender->isLocal;
    entry.messageSenderName = OnlineHelperTools::NickNameOf(*info.sender);
    entry.messageText = text;
    preview = PreviewOf(entry.messageSenderName, text);
    if (!entry.isMessageMine) AudioManager::Play(SoundType::ChatMessage);
  } else {
    const auto news = Localization::Translate(type == MessageType::PlayerJoined ? "Joined The Room" : "Left the room");
    preview = fmt::format("<b>{}</b> {}", EscapeMarkup(text), news);
    entry.listItemHeight = kNoticeHeight;
    entry.messageSenderName = text;
    // The list's line is the preview with the time added, such as "Ann Joined The Room. (14:05)"
    // with the name in bold.
    entry.messageText = fmt::format("{}. ({})", preview, entry.messageTimeStr);
  }
  messagePreviewTimeLeft = messagePreviewActiveTime;
  chatMessagesList->Append(std::move(entry));
}

}  // namespace qv
