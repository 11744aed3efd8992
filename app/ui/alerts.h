#pragma once

#include <optional>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "packages/tween/tween.h"

namespace qv {

// A dialog that slides in over the screens, and answers once each time it is shown.
class AlertDialog : public Component {
 public:
  float showAnimDuration = 0.5f;
  Vec3 inPosition;
  Vec3 outPosition;
  Ease easeType = Ease::OutCubic;

  void ShowDialog();
  void CloseDialog();

  void OnConfirmButtonClicked() { Answer(&AlertDialog::ConfirmButtonClicked); }

  void OnCancelButtonClicked() { Answer(&AlertDialog::CancelButtonClicked); }

 protected:
  void OnCreate() override;
  virtual void ConfirmButtonClicked() = 0;
  virtual void CancelButtonClicked() = 0;

 private:
  void Answer(void (AlertDialog::*give)());
  void Slide(Vec2 from, Vec2 to, float toAlpha);

  Ref<CanvasGroup> canvasGroup;
  Ref<UiRect> rectTransform;
  Tween tweenAnimation;
  bool owesAnswer = false;
};

class SingleInputAlert : public AlertDialog {
 public:
  using Result = std::function<void(std::optional<std::string>)>;  // nothing when cancelled

  Result result;
  Ref<InputField> inputField;

 protected:
  NEEDS_WIRING(inputField)

  void OnCreate() override;

  void ConfirmButtonClicked() override { Give(inputField->Text()); }

  void CancelButtonClicked() override { Give(std::nullopt); }

 private:
  void Give(std::optional<std::string> text) const;
};

// Dims the scene for as long as one of its dialogs owes an answer.
class AlertsManager : public Component {
 public:
  static inline Ref<AlertsManager> instance;

  Ref<SingleInputAlert> licensePlateTextAlert;
  Ref<UiRect> darkBackground;
  Ref<CanvasGroup> darkBackgroundCanvasGroup;  // optional

  static AlertsManager* Instance() { return instance; }

  void ShowLicensePlateTextAlert(std::string defaultText, SingleInputAlert::Result result);

 protected:
  NEEDS_WIRING(licensePlateTextAlert, darkBackground)

  void OnCreate() override { instance = this; }

 private:
  void CheckBackground();
  void FadeBackground(float from, float to);

  int activeDialogsCount = 0;
  Tween backgroundAnimation;
};

// On the root of a message dialog's template. Its close button calls DestroyDialog.
class MessageAlert : public Component {
 public:
  // Without such a template the message counts as closed at once.
  static MessageAlert* Show(std::string_view resourcesPath, std::function<void()> onClosed = {});
  static Object* RootCanvasOfUIManager();

  void DestroyDialog();

 private:
  std::function<void()> onClosed;
  bool closed = false;
};

}  // namespace qv
