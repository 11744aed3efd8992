/*
 * Registers the dialog about the tuning refund under the path that GarageScreenManager names, with
 * a MessageAlert on its root to close it.
 */
#include "content/screens/refund_notice.h"

#include "app/home/garage_screen_manager.h"
#include "app/ui/alerts.h"
#include "content/ui/screens.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

void BuildRefundNotice(Object& root) {
  auto& alert = root.Add<MessageAlert>();
  // It has no canvas of its own and fills its parent, so it has to be created under an existing
  // canvas.
  const Widget dialog = Dialog(Widget(root).Filling(), Term("Tuning refund"));
  dialog.Row().Centred().Glyph(Icon::Gift, Theme::kHugeText).Tinted(Theme::kGold);
  dialog.Text(Term("Tuning refund message")).Centred();
  dialog.PrimaryButton(Term("Continue"), Icon::None, ACTION(alert, DestroyDialog)).Shortcut(Key::Escape);
}

}  // namespace

void RegisterRefundNotice() {
  Resources::Add<Template>(GarageScreenManager::LegacyTuningRefundDialogPath, [] {
    return Template{"Legacy Tuning Refund", BuildRefundNotice};
  });
}

}  // namespace qv
