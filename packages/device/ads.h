#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace qv {

// One full-screen ad unit: loaded, shown, and loaded again. Its events arrive on the main thread.
class Ad : public Trackable {
 public:
  enum class Kind { Interstitial, Rewarded };

  Event<> onLoaded;
  Event<const std::string&> onLoadFailed;
  Event<const std::string&> onDisplayFailed;
  Event<> onClosed;
  Event<> onRewarded;  // before it closes, or some time after

  virtual ~Ad() = default;

  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

class AdsService {
 public:
  Event<> onInitSuccess;
  Event<const std::string&> onInitFailed;

  virtual ~AdsService() = default;

  virtual void SetChildDirected(bool childDirected) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void Initialize(const std::string& appKey) = 0;
  virtual std::unique_ptr<Ad> CreateAd(Ad::Kind kind, const std::string& unitId) = 0;

  // For development builds.
  virtual void ValidateIntegration() = 0;
  virtual void LaunchTestSuite() = 0;
};

AdsService& Ads();

}  // namespace qv
