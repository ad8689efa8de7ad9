#pragma once

#include <atomic>
#include <memory>

#include "online/platform/ad_sdk.h"
#include "online/platform/ads_control.h"

namespace velmo {

// Rewarded videos from the advertising kit, one at a time: loaded ahead, shown once, disposed when closed.
// Every change to it happens on the main thread.
class CsjControl : public AAdsControl, public std::enable_shared_from_this<CsjControl> {
 public:
  // Asks the kit for every callback on the main thread; the load result may come on its own thread anyway.
  static constexpr bool callbackOnMainThread = true;
  static constexpr bool showDownloadConfirmDialog = false;

  std::shared_ptr<RewardVideoAd> rewardAd;
  std::shared_ptr<AdNative> adNative;
  Verdict showAdsCallback;
  Verdict preloadAdsCallback;

  void Init() override;
  void PreLoad(Verdict callback) override;
  void ShowAds(int type, Verdict callback) override;
  void Clear() override;

  // From the listeners.
  void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad);
  void OnError(int code, const std::string& message);
  void OnRewardVideoCached();
  void OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>& ad);
  void OnAdShow();
  void OnAdVideoBarClick();
  void OnAdClose();
  void OnVideoSkip();
  void OnVideoComplete();
  void OnVideoError();
  void OnVideoErrorOnRewardVerify(bool verified, int amount, const std::string& name);
  void OnDownloadActive();
  void OnDownloadPaused();
  void OnDownloadFailed();
  void OnDownloadFinished();
  void OnInstalled();

 private:
  AdNative& Loader();
};

// Whether the caller runs on the game's main thread, for the kit's logs.
bool OnMainThread();

}  // namespace velmo
