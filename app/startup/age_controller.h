#pragma once

#include <optional>

#include "app/startup/first_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace qv {

// The panel that asks the player's age.
class AgeController : public Component {
 public:
  Ref<Button> submitButton;
  Ref<InputField> inputField;
  Ref<FirstScene> firstSceneController;

  void InputFieldModified() { submitButton->interactable = EnteredAge().has_value(); }

  void SubmitButtonClicked();

 protected:
  NEEDS_WIRING(submitButton, inputField, firstSceneController)
  void OnStart() override;

 private:
  std::optional<int> EnteredAge() const;
};

}  // namespace qv
