#include "app/startup/first_scene.h"

#include "app/player_age.h"
#include "app/scene_loader.h"
#include "engine/core/log.h"
#include "packages/device/consent.h"
#include "packages/device/platform.h"
#include "services/ads/ad_manager.h"
#include "services/analytics.h"

namespace qv {
namespace {

constexpr int kOldestUntrackedAge = 12;
constexpr float kConsentUpdateTimeout = 10;  // real seconds

}  // namespace

void FirstScene::Setup() {
  const int age = PlayerAge::Stored();
  ageContent->SetActive(age == PlayerAge::kUnknown);
  if (age == PlayerAge::kUnknown) {
    ageContentParent->SetActive(true);
  } else if (age > kOldestUntrackedAge && Device().platform == Platform::IPhone) {
    StartRoutine(AwaitTrackingPermission());
  } else {
    CollectConsent();
  }
}

void FirstScene::AgeSubmitted() {
  AnalyticsManager::SetUserProperty_Age(PlayerAge::Stored());
  Setup();
}

void FirstScene::OnUpdate() {
  if (flags->consentResolvedPending.exchange(false)) InitializeAdsAndProceed();
}

Routine FirstScene::AwaitTrackingPermission() {
  appTrackingManager->Initialize();
  while (!appTrackingManager->isReady) co_await NextFrame();
  CollectConsent();
}

// An error in either step counts as an answer: the game must start all the same.
void FirstScene::CollectConsent() {
  StartRoutine(WatchConsentUpdate());
  ConsentService& consent = Consent();
  consent.UpdateInformation([&consent, flags = flags](const auto&) {
    flags->consentUpdateReturned = true;
    consent.ShowFormIfRequired([flags](const auto&) { flags->consentResolvedPending = true; });
  });
}

// The form has no such limit: the player may take their time over it.
Routine FirstScene::WatchConsentUpdate() {
  co_await RealSeconds(kConsentUpdateTimeout);
  if (adsInitStarted || flags->consentUpdateReturned) co_return;
  Log::Warning("[FirstScene] The consent update did not return within {} s; start-up proceeds.", kConsentUpdateTimeout);
  flags->consentResolvedPending = true;
}

void FirstScene::InitializeAdsAndProceed() {
  if (std::exchange(adsInitStarted, true)) return;
  ageContent->SetActive(false);
  ageContentParent->SetActive(false);

  // No service may keep the player from the game.
  Guarded(AdManager::InitializeAds);
  Guarded(CloudServicesInitializer::Initialize);
  Guarded(GameServicesGate::SignInIfRequired);
  SceneLoader::LoadScene(COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX);
}

}  // namespace qv
