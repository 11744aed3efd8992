#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace qv {

// The name by which others see the player. Whoever has none must choose one.
class PlayerNickNameManager : public Component {
 public:
  static constexpr char nickNamePrefKey[] = "PLAYER_NICKNAME";

  Ref<Label> nickNameView;
  Ref<Object> nickNameInputDialog;
  Ref<Image> dialogBackground;
  Ref<Object> dialogRect;
  Ref<InputField> inputField;
  Ref<Button> cancelButton;
  Ref<Button> confirmButton;
  Ref<Object> leaveButton;  // leaves the online screen: a first name cannot be skipped, but it need not be chosen now
  std::vector<std::string> inappropriateWords;

  bool IsNickNameValid(std::string_view text) const;
  void UpdateNickName();

  // With true it cannot be cancelled.
  void OpenDialog(bool disableConfirmButtonByDefault);
  void CloseDialog();
  void Confirm();

 protected:
  NEEDS_WIRING(nickNameView, nickNameInputDialog, dialogBackground, dialogRect, inputField, cancelButton, confirmButton,
               leaveButton)
  void OnEnable() override;

 private:
  bool HasFitLength() const;
  void StopAnimations();
};

}  // namespace qv
