#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velmo {

// What the game asks of the advertising kit, in the kit's own terms.

// The product, as the advertising network knows it.
struct AdAppConfig {
  std::string AppId;
  std::string Name;
};

struct CustomConfiguration {
  bool CanUseWifiState = false;
  bool CanUseLocation = false;
  bool CanReadAppList = false;
  bool CanUsePhoneState = false;
  bool CanUseWriteExternal = false;
  std::string MacAddress;
  std::string DevImei;
  std::string DevOaid;
  double Latitude = 0;
  double Longitude = 0;
};

// Where one rewarded video is to go, and for whom.
struct AdSlot {
  std::string CodeId;
  bool SupportDeepLink = false;
  int ImageWidth = 0;
  int ImageHeight = 0;
  std::string UserID;
  std::string MediaExtra;
  int Orientation = 0;   // 1 horizontal
  int DownloadType = 0;  // 0 asks before an app download
};

class RewardAdInteractionListener {
 public:
  virtual ~RewardAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoSkip() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool verified, int amount, const std::string& name) = 0;
};

class AppDownloadListener {
 public:
  virtual ~AppDownloadListener() = default;
  virtual void OnIdle() = 0;
  virtual void OnDownloadActive(long total, long current, const std::string& file,
                                const std::string& app) = 0;
  virtual void OnDownloadPaused(long total, long current, const std::string& file,
                                const std::string& app) = 0;
  virtual void OnDownloadFailed(long total, long current, const std::string& file,
                                const std::string& app) = 0;
  virtual void OnDownloadFinished(long total, const std::string& file, const std::string& app) = 0;
  virtual void OnInstalled(const std::string& file, const std::string& app) = 0;
};

// One loaded video, shown at most once.
class RewardVideoAd {
 public:
  virtual ~RewardVideoAd() = default;
  // Each listener hears on the main thread when `onMainThread` is set.
  virtual void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener,
                                              bool onMainThread) = 0;
  virtual void SetAgainRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener,
                                                   bool onMainThread) = 0;
  virtual void SetDownloadListener(std::shared_ptr<AppDownloadListener> listener, bool onMainThread) = 0;
  virtual std::string GetMediaExtraInfo() const = 0;
  virtual void ShowRewardVideoAd() = 0;
  virtual void Dispose() = 0;
};

// Hears how a load went: the loaded advert may arrive on the kit's own thread.
class RewardVideoAdListener {
 public:
  virtual ~RewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnRewardVideoCached() = 0;
  virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
};

class AdNative {
 public:
  virtual ~AdNative() = default;
  virtual void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener,
                                 bool onMainThread) = 0;
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void InitializeSDK(const AdAppConfig& app,
                             std::function<void(bool ok, const std::string& message)> callback,
                             const CustomConfiguration& configuration) = 0;
  virtual std::shared_ptr<AdNative> CreateAdNative() = 0;
  virtual void RequestPermissionIfNecessary() = 0;
};

}  // namespace velmo
