/*
 * Takes the player's age, stores it when it is accepted, and then lets FirstScene go on.
 * EnteredAge is the single test behind both the button's state and the submission.
 */
#include "app/startup/age_controller.h"

#include "app/player_age.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "packages/device/platform.h"

namespace qv {

void AgeController::InputFieldModified() {
  submitButton->interactable = EnteredAge().has_value();
  refusalText->SetActive(false);
}

void AgeController::SubmitButtonClicked() {
  // Tested again here because Return in the field arrives without passing the button, even while
  // that is disabled.
  const std::optional<int> age = EnteredAge();
  if (!age) {
    // Return on an age that is not taken: the player corrects it where it stands.
    refusalText->SetActive(true);
    inputField->Focus();
    return;
  }
  // Stored before AgeSubmitted, which reads the age back through PlayerAge.
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::USER_AGE, *age);
  firstSceneController->AgeSubmitted();
  Log::Info("Age Submit Button Clicked!");
}

void AgeController::OnStart() {
  submitButton->interactable = false;
  inputField->SetEnabled(true);
  inputField->Owner().SetActive(true);
  inputField->interactable = true;
  inputField->SetText({});
  refusalText->SetActive(false);
  inputField->onValueChanged.Subscribe(*this, [this](const std::string&) { InputFieldModified(); });
  inputField->onSubmit.Subscribe(*this, [this](const std::string&) { SubmitButtonClicked(); });
  submitButton->onClick.Subscribe(*this, [this] { SubmitButtonClicked(); });
  if (!Device().IsMobile()) inputField->Focus();  // a phone's keyboard would cover the question
}

// Text that is no number and a number that is not accepted both come back empty.
std::optional<int> AgeController::EnteredAge() const {
  const std::optional<int> age = ParseInt(inputField->Text());
  return age && PlayerAge::IsAccepted(*age) ? age : std::nullopt;
}

}  // namespace qv
