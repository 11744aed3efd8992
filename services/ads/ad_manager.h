#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "packages/device/ads.h"

namespace qv {

// The game's only way to the ads service. It keeps an ad of each kind loaded, and the game silent while one shows.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> instance;

  // Every rewarded ad that is shown raises exactly one of these.
  static inline Event<> RewardedAdCompleted;
  static inline Event<> RewardedAdSkipped;

  // Never empty: it is made when missing.
  static AdManager* Instance();

  // Does nothing until the player has given their age.
  static void InitializeAds();
  static bool IsInitialized();

  // `onCompleted` runs once: after the ad, or at once when none is shown.
  static void ShowInterstitialAd(std::function<void()> onCompleted);
  static bool IsInterstitialAdReady();

  // How a feature offers a reward. Shows an ad and calls one of the two, once, for that very ad, if `owner` still
  // exists. With no ad ready it starts loading one, calls neither, and returns false.
  static bool ShowRewardedThen(const Trackable& owner, std::function<void()> onEarned,
                               std::function<void()> onSkipped = {});

  static bool IsRewardedAdReady();
  static void ShowRewardedAd();
  static void LoadRewardedAd();

 protected:
  void OnCreate() override;

  void OnStart() override { InitializeAds(); }

  void OnDestroy() override { RestoreAudio(); }

 private:
  static constexpr float SAFETY_RELOAD_INTERVAL = 60;
  static constexpr float REWARD_GRACE_SECONDS = 3;  // a reward may be reported this long after its ad has closed

  // An ad unit that is kept loaded.
  struct Slot {
    std::unique_ptr<Ad> ad;
    bool loading = false;
    int retryAttempt = 0;
    RoutineHandle retry;

    bool IsReady() const { return ad && ad->IsReady(); }

    void Load();
  };

  void StartService(int age);
  void OnAdsInitSuccess();
  void OnAdsInitFailed(const std::string& error);
  void CreateAd(Slot& slot, Ad::Kind kind, std::string_view unitSetting);
  Routine Retry(Slot* slot);
  Routine SafetyReload();

  bool TakeInterstitialTurn();
  void OnInterstitialOver();

  bool IsRewardedAdOnScreen() const { return !rewardedClosed; }

  void OnRewardEarned();
  void OnRewardedClosed();
  void OnRewardedDisplayFailed();
  Routine AwaitLateReward();
  void SettleRewardedAd();

  void MuteAudio();
  void RestoreAudio();

  bool initStarted = false;
  bool sdkInitialized = false;
  bool regulationsConfigured = false;

  Slot interstitialAd;
  int interstitialShowRequestCount = 0;
  std::function<void()> pendingInterstitialContinuation;

  Slot rewardedAd;
  bool rewardEarned = false;
  bool rewardedClosed = true;
  bool rewardedCompletedFired = true;  // the last ad shown has had its outcome, whichever it was
  RoutineHandle rewardGraceRoutine;
  Trackable rewardOffer;  // owns the subscriptions of ShowRewardedThen

  bool audioMutedForAd = false;
  float volumeBeforeAd = 1;
  bool listenerPausedBeforeAd = false;
};

}  // namespace qv
