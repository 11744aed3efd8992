/*
 * Asks for consent in a form that DeviceViews builds, and keeps the answer in the preferences. If
 * one is stored, ShowFormIfRequired finishes at once.
 */
#include "packages/device/local_consent.h"

#include "engine/store/prefs.h"
#include "packages/device/installed.h"
#include "packages/device/views.h"

namespace qv {

ConsentService& Consent() { return InstalledOr<ConsentService, LocalConsent>(); }

std::optional<bool> LocalConsent::StoredAnswer() {
  return Prefs::Has(kAnswerKey) ? std::optional(Prefs::GetBool(kAnswerKey)) : std::nullopt;
}

void LocalConsent::ShowFormIfRequired(Done done) {
  if (StoredAnswer().has_value()) return done({});
  ShowPrivacyOptionsForm(std::move(done));
}

void LocalConsent::ShowPrivacyOptionsForm(Done done) {
  const auto& build = Service<DeviceViews>().consentForm;
  if (!build) return done("the game has no view for the consent form");
  // A form that was just answered may still exist, but being doomed it does not block a new one.
  if (form && !form->IsDoomed()) return done("the form is open already");
  OpenDeviceView(form, {"Consent Form", [&](Object& root) { build(root, root.Add<ConsentForm>(done)); }});
}

void ConsentForm::Answer(bool granted) {
  if (Owner().IsDoomed()) return;
  Owner().Destroy();
  // Stored before `done` runs, so the callback already finds the new answer.
  Prefs::SetBool(LocalConsent::kAnswerKey, granted);
  done({});
}

}  // namespace qv
