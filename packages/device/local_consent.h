/*
 * Declares the consent service that works from the preferences, and the form component that passes
 * the player's choice back to it.
 */
#pragma once

#include "engine/scene/object.h"
#include "packages/device/consent.h"

namespace qv {

// Asks once, and stores the answer.
class LocalConsent : public ConsentService {
 public:
  static constexpr std::string_view kAnswerKey = "PRIVACY_CONSENT";

  // Empty until the player has answered, which callers must tell apart from a refusal.
  static std::optional<bool> StoredAnswer();

  void UpdateInformation(Done done) override { done({}); }

  void ShowFormIfRequired(Done done) override;

  bool IsPrivacyOptionsRequired() const override { return true; }

  void ShowPrivacyOptionsForm(Done done) override;

 private:
  // The form opened last, checked so that a second is not opened over it.
  Ref<Object> form;
};

// Sits on the form's root object, which the first answer destroys.
class ConsentForm : public Component {
 public:
  explicit ConsentForm(ConsentService::Done done) : done(std::move(done)) {}

  void Accept() { Answer(true); }

  void Decline() { Answer(false); }

 private:
  void Answer(bool granted);

  ConsentService::Done done;
};

}  // namespace qv
