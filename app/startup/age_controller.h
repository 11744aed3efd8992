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
  Ref<Object> refusalText;  // says which ages are taken, once one that is not has been submitted

  void InputFieldModified();

  void SubmitButtonClicked();

 protected:
  NEEDS_WIRING(submitButton, inputField, firstSceneController, refusalText)
  void OnStart() override;

 private:
  std::optional<int> EnteredAge() const;
};

}  // namespace qv
