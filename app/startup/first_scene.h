#pragma once

#include <atomic>
#include <memory>

#include "services/game_services.h"

namespace qv {

// The way from launch to the home scene: the player's age, their consent, then the services that depend on both.
class FirstScene : public Component {
 public:
  Ref<Object> ageContent;
  Ref<Object> ageContentParent;
  Ref<AppTrackingTransparencyForIOS> appTrackingManager;

  void Setup();
  void AgeSubmitted();

 protected:
  NEEDS_WIRING(ageContent, ageContentParent, appTrackingManager)

  void OnStart() override { Setup(); }

  void OnUpdate() override;

 private:
  // Shared with the consent service's callbacks, which may come from another thread, and after this scene has gone.
  struct ConsentFlags {
    std::atomic<bool> consentResolvedPending = false;
    std::atomic<bool> consentUpdateReturned = false;
  };

  Routine AwaitTrackingPermission();
  void CollectConsent();
  Routine WatchConsentUpdate();
  void InitializeAdsAndProceed();

  const std::shared_ptr<ConsentFlags> flags = std::make_shared<ConsentFlags>();
  bool adsInitStarted = false;
};

}  // namespace qv
