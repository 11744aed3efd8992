/*
 * Asks for the player's nickname, stores it in Prefs and passes it to the room client. On
 * enabling, a stored name is applied at once, while without one the dialog opens and cannot be
 * cancelled. Confirm checks the name, stores it, applies it through UpdateNickName and closes the
 * dialog.
 */
#include "online/lobby/player_nick_name_manager.h"

#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "online/online_helper_tools.h"
#include "packages/rooms/room_client.h"
#include "packages/tween/tween.h"

namespace qv {

using OnlineHelperTools::kLongestNickName;

namespace {

constexpr int kShortestNickName = 4;

// Shortened and filtered at each read, so the label, the input field and the room client are given
// the same text.
std::string StoredNickName() {
  return Printable(
      FirstCharacters(Prefs::GetString(PlayerNickNameManager::nickNamePrefKey, "Player #!@$%"), kLongestNickName));
}

}  // namespace

void PlayerNickNameManager::OnEnable() {
  WhileEnabled(inputField->onValueChanged,
               [this](const std::string&) { confirmButton->interactable = HasFitLength(); });
  WhileEnabled(inputField->onSubmit, [this](const std::string&) { Confirm(); });
  if (!Prefs::Has(nickNamePrefKey)) return OpenDialog(true);
  UpdateNickName();
  inputField->SetText(StoredNickName());
}

bool PlayerNickNameManager::IsNickNameValid(std::string_view text) const {
  const std::string lowered = ToLower(text);
  // The words are sought anywhere in the name, ignoring case: a listed "cat" also refuses
  // "Concatenate". An empty entry in the list would refuse every name.
  return std::ranges::none_of(inappropriateWords,
                              [&](const std::string& word) { return lowered.find(ToLower(word)) != lowered.npos; });
}

// Others see the name whole on the tag over the car.
bool PlayerNickNameManager::HasFitLength() const {
  const int length = CharacterCount(inputField->Text());
  return length >= kShortestNickName && length <= kLongestNickName &&
         OnlineHelperTools::FitsNameTag(inputField->Text());
}

void PlayerNickNameManager::UpdateNickName() {
  nickNameView->text = StoredNickName();
  Rooms().SetNickName(nickNameView->text);
}

void PlayerNickNameManager::Confirm() {
  // Submitting from the input field does not pass through the confirm button, so the length must
  // be checked here too.
  if (!HasFitLength() || !IsNickNameValid(inputField->Text())) return;
  Prefs::SetString(nickNamePrefKey, inputField->Text());
  UpdateNickName();
  CloseDialog();
}

void PlayerNickNameManager::OpenDialog(bool disableConfirmButtonByDefault) {
  confirmButton->interactable = HasFitLength();
  cancelButton->interactable = !disableConfirmButtonByDefault;
  leaveButton->SetActive(disableConfirmButtonByDefault);
  nickNameInputDialog->SetActive(true);
  // The shrinking of an earlier CloseDialog may still be running, and its completion would hide
  // the dialog just opened.
  StopAnimations();
  dialogBackground->color.a = 0;
  Tweens::Alpha(*dialogBackground, 0.5f, 0.3f).With(Ease::InCubic).InRealTime();
  dialogRect->SetLocalScale({0.8f, 0.5f, 1});
  Tweens::Scale(*dialogRect, Vec3(1), 0.5f).With(Ease::OutCubic).InRealTime();
}

void PlayerNickNameManager::CloseDialog() {
  confirmButton->interactable = cancelButton->interactable = false;
  StopAnimations();
  Tweens::Alpha(*dialogBackground, 0, 0.4f).With(Ease::InCubic).InRealTime();
  dialogRect->SetLocalScale(Vec3(1));
  Tween shrink = Tweens::Scale(*dialogRect, {0.5f, 0.5f, 1}, 0.2f);
  shrink.With(Ease::InCubic).InRealTime().OnComplete(*this, [this] { nickNameInputDialog->SetActive(false); });
}

void PlayerNickNameManager::StopAnimations() {
  Tweens::StopAll(*dialogBackground);
  Tweens::StopAll(*dialogRect);
}

}  // namespace qv
