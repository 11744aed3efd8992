/*
 * Keeps one interstitial and one rewarded ad loaded, shows them on request and reports how each
 * ended. Starting waits for a known age; success creates both slots, which then reload after each
 * showing, after failures with growing delays, and once a minute in any case. An interstitial in
 * progress is marked by its stored continuation, a rewarded one by three flags, since its reward
 * and its closing may arrive in either order. SettleRewardedAd is the one place where a rewarded
 * outcome is raised. Sound is muted before an ad shows and restored before its outcome is passed
 * on.
 */
#include "services/ads/ad_manager.h"

#include "app/persistent.h"
#include "app/player_age.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/store/config.h"

namespace qv {
namespace {

// Where the configuration file has them.
constexpr std::string_view APP_KEY = "ads.appKey";
constexpr std::string_view INTERSTITIAL_AD_UNIT_ID = "ads.interstitialUnitId";
constexpr std::string_view REWARDED_AD_UNIT_ID = "ads.rewardedUnitId";

// Each limit is the first age of the next rating: 7 gets PG, 12 gets T and 16 gets MA.
const char* ContentRating(int age) {
  if (age < 7) return "MAX_AD_CONTENT_RATING_G";
  if (age < 12) return "MAX_AD_CONTENT_RATING_PG";
  if (age < 16) return "MAX_AD_CONTENT_RATING_T";
  return "MAX_AD_CONTENT_RATING_MA";
}

void ConfigureAgeRegulations(int age) {
  // This limit is separate from the rating's: a player of 12 is a child here, yet has the T
  // rating.
  const bool child = age < 13;
  Ads().SetChildDirected(child);
  Ads().SetMetaData("is_deviceid_optout", child ? "true" : "false");
  Ads().SetMetaData("max_ad_content_rating", ContentRating(age));
}

}  // namespace

AdManager* AdManager::Instance() { return Persistent::Ensure<AdManager>("AdManager"); }

void AdManager::OnCreate() {
  if (Persistent::Claim(*this)) StartRoutine(SafetyReload());
}

// ---- Starting and loading

void AdManager::InitializeAds() {
  AdManager& manager = *Instance();
  const int age = PlayerAge::Stored();
  // SafetyReload calls this every minute, so an age given later, or a start that failed, is picked
  // up without any other trigger.
  if (!manager.initStarted && age != PlayerAge::kUnknown) manager.StartService(age);
}

bool AdManager::IsInitialized() { return instance && instance->sdkInitialized; }

void AdManager::StartService(int age) {
  initStarted = true;
  // StartService runs again after a failed start, but the regulations are set only the first time,
  // ahead of Initialize.
  if (!std::exchange(regulationsConfigured, true)) ConfigureAgeRegulations(age);
  if (App().development) {
    Ads().SetMetaData("is_test_suite", "enable");
    Ads().ValidateIntegration();
  }
  // Subscribed before Initialize, so that an outcome reported during that call is not missed.
  Ads().onInitSuccess.Subscribe(*this, [this] { OnAdsInitSuccess(); });
  Ads().onInitFailed.Subscribe(*this, [this](const std::string& error) { OnAdsInitFailed(error); });
  Ads().Initialize(Config::Get(APP_KEY).As<std::string>());
}

void AdManager::OnAdsInitSuccess() {
  // A second report of success would replace the ads and subscribe to them anew.
  if (std::exchange(sdkInitialized, true)) return;

  CreateAd(interstitialAd, Ad::Kind::Interstitial, INTERSTITIAL_AD_UNIT_ID);
  interstitialAd.ad->onClosed.Subscribe(*this, [this] { OnInterstitialOver(); });
  interstitialAd.ad->onDisplayFailed.Subscribe(*this, [this](const std::string&) { OnInterstitialOver(); });

  CreateAd(rewardedAd, Ad::Kind::Rewarded, REWARDED_AD_UNIT_ID);
  rewardedAd.ad->onRewarded.Subscribe(*this, [this] { OnRewardEarned(); });
  rewardedAd.ad->onClosed.Subscribe(*this, [this] { OnRewardedClosed(); });
  rewardedAd.ad->onDisplayFailed.Subscribe(*this, [this](const std::string&) { OnRewardedDisplayFailed(); });
}

void AdManager::OnAdsInitFailed(const std::string& error) {
  Log::Error("[AdManager] The ads service's initialisation failed: {}", error);
  // The next StartService subscribes again; if these stayed, one outcome would be handled twice.
  // Clearing initStarted is what permits that next start.
  Ads().onInitSuccess.Unsubscribe(*this);
  Ads().onInitFailed.Unsubscribe(*this);
  initStarted = false;
}

void AdManager::CreateAd(Slot& slot, Ad::Kind kind, std::string_view unitSetting) {
  slot.ad = Ads().CreateAd(kind, Config::Get(unitSetting).As<std::string>());
  // The slot is captured by reference, which holds because both slots are members of the manager.
  slot.ad->onLoaded.Subscribe(*this, [&slot] {
    slot.loading = false;
    slot.retryAttempt = 0;
  });
  slot.ad->onLoadFailed.Subscribe(*this, [this, &slot](const std::string&) {
    slot.loading = false;
    slot.retry.Stop();  // or every safety reload that fails would add one more chain of retries
    slot.retry = StartRoutine(Retry(&slot));
  });
  slot.Load();
}

void AdManager::Slot::Load() {
  // Harmless to call at any time: it does nothing before the ad exists, while a load is under way
  // or when an ad is ready.
  if (!ad || loading || ad->IsReady()) return;
  loading = true;
  ad->Load();
}

Routine AdManager::Retry(Slot* slot) {
  // The waits are 2, 4, 8, 16 and 32 seconds, then 60 from the sixth failure in a row. A
  // successful load resets the count.
  co_await RealSeconds(std::min(std::exp2(float(++slot->retryAttempt)), 60.f));
  slot->Load();
}

Routine AdManager::SafetyReload() {
  while (true) {
    co_await RealSeconds(SAFETY_RELOAD_INTERVAL);
    InitializeAds();
    interstitialAd.Load();
    rewardedAd.Load();
  }
}

// ---- Interstitials

void AdManager::ShowInterstitialAd(std::function<void()> onCompleted) {
  // The stored continuation must not be empty, as TakeInterstitialTurn takes an empty one to mean
  // that no ad is showing.
  if (!onCompleted) onCompleted = [] {};
  if (!instance || !instance->TakeInterstitialTurn()) return onCompleted();
  instance->pendingInterstitialContinuation = std::move(onCompleted);
  instance->MuteAudio();
  instance->interstitialAd.ad->Show();
}

bool AdManager::IsInterstitialAdReady() { return instance && instance->interstitialAd.IsReady(); }

// Of the requests that could be served, the 2nd, the 4th and every third after that are.
bool AdManager::TakeInterstitialTurn() {
  if (!interstitialAd.IsReady() || pendingInterstitialContinuation) return false;
  // Requests turned away above are not counted. The number of earlier ones passes at 1, 3, 6 and
  // 9, so requests 2, 4, 7 and 10 show an ad.
  const int earlier = interstitialShowRequestCount++;
  return earlier == 1 || (earlier >= 3 && earlier % 3 == 0);
}

void AdManager::OnInterstitialOver() {
  RestoreAudio();
  // Emptied before it runs, so a second report cannot run it again and the continuation may itself
  // ask for another ad.
  if (const auto continuation = std::exchange(pendingInterstitialContinuation, {})) Guarded(continuation);
  interstitialAd.Load();
}

// ---- Rewarded ads

bool AdManager::ShowRewardedThen(const Trackable& owner, std::function<void()> onEarned,
                                 std::function<void()> onSkipped) {
  if (!IsRewardedAdReady()) {
    LoadRewardedAd();
    return false;
  }

  instance->SettleRewardedAd();  // before subscribing, or this offer would be given the outcome of the ad before
  const auto offer = [&](Event<>& outcome, std::function<void()> handler) {
    outcome.Subscribe(instance->rewardOffer, [life = owner.Life(), handler = std::move(handler)] {
      // Drops both subscriptions, so the other outcome cannot reach this offer later. It comes
      // before the handler, which may make a new offer whose subscriptions must stay.
      instance->rewardOffer.CutLifeline();
      if (life.Alive() && handler) instance->Guarded(handler);
    });
  };
  offer(RewardedAdCompleted, std::move(onEarned));
  offer(RewardedAdSkipped, std::move(onSkipped));
  ShowRewardedAd();
  return true;
}

bool AdManager::IsRewardedAdReady() {
  return instance && instance->rewardedAd.IsReady() && !instance->IsRewardedAdOnScreen();
}

void AdManager::ShowRewardedAd() {
  if (!IsRewardedAdReady()) return;
  AdManager& manager = *instance;
  // The ad before may still be in its grace period; its outcome has to be raised before the flags
  // are reset. After ShowRewardedThen this does nothing.
  manager.SettleRewardedAd();
  manager.rewardEarned = manager.rewardedClosed = manager.rewardedCompletedFired = false;
  manager.MuteAudio();
  manager.rewardedAd.ad->Show();
}

void AdManager::LoadRewardedAd() {
  if (instance) instance->rewardedAd.Load();
}

void AdManager::OnRewardEarned() {
  rewardEarned = true;
  // A reward that comes before the closing waits for OnRewardedClosed; one that comes after it,
  // within the grace period, settles the ad here.
  if (rewardedClosed) SettleRewardedAd();
}

void AdManager::OnRewardedClosed() {
  // Also ignores a closing reported after a failed display, which has already been settled.
  if (std::exchange(rewardedClosed, true)) return;
  RestoreAudio();
  if (rewardEarned) {
    SettleRewardedAd();
  } else {
    rewardGraceRoutine = StartRoutine(AwaitLateReward());
  }
  rewardedAd.Load();
}

void AdManager::OnRewardedDisplayFailed() {
  rewardedClosed = true;
  RestoreAudio();
  SettleRewardedAd();
  rewardedAd.Load();
}

Routine AdManager::AwaitLateReward() {
  co_await RealSeconds(REWARD_GRACE_SECONDS);
  SettleRewardedAd();
}

// Gives the last ad shown its one outcome, unless it has had it.
void AdManager::SettleRewardedAd() {
  // The flag is set before the event is raised, so a handler that leads back here cannot raise a
  // second outcome.
  if (std::exchange(rewardedCompletedFired, true)) return;
  // A timer left running could settle the next ad while it is still on screen.
  rewardGraceRoutine.Stop();
  (rewardEarned ? RewardedAdCompleted : RewardedAdSkipped).Raise();
}

// ---- Sound

void AdManager::MuteAudio() {
  // Muting twice would save the muted values as the ones to restore.
  if (std::exchange(audioMutedForAd, true)) return;
  volumeBeforeAd = Audio::ListenerVolume();
  listenerPausedBeforeAd = Audio::ListenerPaused();
  Audio::SetListenerVolume(0);
  Audio::SetListenerPaused(true);
}

void AdManager::RestoreAudio() {
  // Does nothing unless an ad muted the sound, so OnDestroy and repeated reports cannot overwrite
  // the current volume with old values.
  if (!std::exchange(audioMutedForAd, false)) return;
  Audio::SetListenerPaused(listenerPausedBeforeAd);
  Audio::SetListenerVolume(volumeBeforeAd);
}

}  // namespace qv
