/*
 * Shows dialogs that slide in and fade, and sees that whoever opened one hears back once.
 * AlertDialog keeps the debt in `owesAnswer`, which ShowDialog sets and Answer clears.
 * AlertsManager counts open alerts and darkens the background for them. MessageAlert stands apart:
 * it makes its dialog from a resource and destroys it on closing.
 */
#include "app/ui/alerts.h"

#include "app/ui/ui_manager.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "packages/device/platform.h"

namespace qv {

void AlertDialog::OnCreate() {
  canvasGroup = Owner().GetOrAdd<CanvasGroup>();
  rectTransform = Owner().Get<UiRect>();
}

void AlertDialog::ShowDialog() {
  owesAnswer = true;
  Slide(outPosition, inPosition, 1);
}

void AlertDialog::CloseDialog() {
  Slide(inPosition, outPosition, 0);
  // Deactivated only at the end, or the slide out would not be seen.
  tweenAnimation.OnComplete(*this, [this] { Owner().SetActive(false); });
}

void AlertDialog::Answer(void (AlertDialog::*give)()) {
  // A second click, or Return after a click, finds the debt already cleared and does nothing.
  if (!std::exchange(owesAnswer, false)) return;
  (this->*give)();
  if (!owesAnswer) CloseDialog();  // unless the answer has shown it again
}

void AlertDialog::Slide(Vec2 from, Vec2 to, float toAlpha) {
  // Two animations must not move the dialog at once, and a closing one would hide a dialog that is
  // being shown again.
  tweenAnimation.Stop();
  rectTransform->anchoredPosition = from;
  canvasGroup->alpha = 1 - toAlpha;
  tweenAnimation = Sequence(*this)
                       .Then(Tweens::AnchoredPosition(*rectTransform, to, showAnimDuration).With(easeType))
                       .Alongside(Tweens::Alpha(*canvasGroup, toAlpha, showAnimDuration))
                       .InRealTime();
}

void SingleInputAlert::OnCreate() {
  AlertDialog::OnCreate();
  // While the field has the keyboard it keeps Return from the confirm button, and gives it to us instead.
  inputField->onSubmit.Subscribe(*this, [this](const std::string&) { OnConfirmButtonClicked(); });
}

void SingleInputAlert::Give(std::optional<std::string> text) const {
  // A copy, because the callback may replace itself.
  if (const Result callback = result) callback(std::move(text));
}

void AlertsManager::ShowLicensePlateTextAlert(std::string defaultText, SingleInputAlert::Result result) {
  SingleInputAlert& alert = *licensePlateTextAlert;
  // Counted before the old request is cancelled: with one alert open the count goes 1, 2, 1, so
  // the background stays wanted throughout.
  ++activeDialogsCount;
  alert.OnCancelButtonClicked();  // whoever still waits for it has been overtaken
  // Set after the cancel, so that the cancel reaches the old callback and not this one.
  alert.result = [self = Ref(this), result = std::move(result)](std::optional<std::string> text) {
    // Counted down before the callback and checked after it, so a callback that opens the alert
    // again keeps the background.
    --self->activeDialogsCount;
    if (result) result(std::move(text));
    self->CheckBackground();
  };
  alert.inputField->SetText(std::move(defaultText));
  alert.Owner().SetActive(true);
  alert.ShowDialog();
  if (!Device().IsMobile()) alert.inputField->Focus();
  CheckBackground();
}

void AlertsManager::CheckBackground() {
  Object& background = darkBackground->Owner();
  const bool wanted = activeDialogsCount != 0;
  if (wanted == background.ActiveSelf()) return;

  if (!darkBackgroundCanvasGroup) {
    background.SetActive(wanted);
  } else if (wanted) {
    background.SetActive(true);
    FadeBackground(0, 1);
  } else {
    FadeBackground(1, 0);
    backgroundAnimation.OnComplete(background, [&background] { background.SetActive(false); });
  }
}

void AlertsManager::FadeBackground(float from, float to) {
  Tweens::StopAll(*darkBackgroundCanvasGroup);
  darkBackgroundCanvasGroup->alpha = from;
  backgroundAnimation = Tweens::Alpha(*darkBackgroundCanvasGroup, to, 0.3f).With(Ease::InCubic).InRealTime();
}

MessageAlert* MessageAlert::Show(std::string_view resourcesPath, std::function<void()> onClosed) {
  const auto original = Resources::Load<Template>(resourcesPath);
  if (!original) {
    Log::Warning("[MessageAlert] No dialog prefab at Resources/{}; skipping it.", resourcesPath);
    // The caller may be waiting for the dialog to close, so a missing one counts as closed at
    // once.
    if (onClosed) onClosed();
    return nullptr;
  }

  Object* parent = RootCanvasOfUIManager();
  Object& dialog = parent ? Instantiate(*original, *parent) : Instantiate(*original);
  MessageAlert& alert = dialog.GetOrAdd<MessageAlert>();
  alert.onClosed = std::move(onClosed);
  dialog.SetActive(true);
  return &alert;
}

Object* MessageAlert::RootCanvasOfUIManager() {
  const UIManager* manager = UIManager::Instance();
  if (!manager) {
    Log::Warning("[MessageAlert] UIManager not found; the dialog is instantiated at the scene root.");
    return nullptr;
  }

  // A canvas above is preferred to one below; its root is used, so the dialog does not end up
  // inside a nested canvas.
  Canvas* canvas = manager->Owner().GetInParents<Canvas>();
  if (!canvas) canvas = manager->Owner().GetInChildren<Canvas>();
  if (canvas) return &canvas->RootCanvas().Owner();
  Log::Warning("[MessageAlert] No Canvas above or below UIManager; the dialog is instantiated at the scene root.");
  return nullptr;
}

void MessageAlert::DestroyDialog() {
  Owner().Destroy();
  // `closed` lets the callback run once, however often this is called, and the callback is moved
  // out of the member before it runs.
  if (!std::exchange(closed, true) && onClosed) std::exchange(onClosed, {})();
}

}  // namespace qv
