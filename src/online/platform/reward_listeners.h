#pragma once

#include <memory>

#include "online/platform/ad_sdk.h"

namespace velmo {

class CsjControl;
class MainThreadQueue;

// The kit's listeners. Each forwards to the control it was made with, and does nothing once that is gone.

class RewardVideoAdListenerOf : public RewardVideoAdListener {
 public:
  // On the main thread.
  explicit RewardVideoAdListenerOf(std::weak_ptr<CsjControl> control);

  // These may run on the kit's thread, and hand what they hear to the main thread. A loaded advert gets its
  // listeners first.
  void OnError(int code, const std::string& message) override;
  void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) override;
  void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> /*ad*/) override {}
  void OnRewardVideoCached() override;
  void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) override;

 private:
  std::weak_ptr<CsjControl> m_control;
  std::shared_ptr<MainThreadQueue> m_mainThread;
};

class RewardAdInteractionListenerOf : public RewardAdInteractionListener {
 public:
  explicit RewardAdInteractionListenerOf(std::weak_ptr<CsjControl> control) : m_control(std::move(control)) {}

  void OnAdShow() override;
  void OnAdVideoBarClick() override;
  void OnAdClose() override;
  void OnVideoSkip() override;
  void OnVideoComplete() override;
  void OnVideoError() override;
  void OnRewardVerify(bool verified, int amount, const std::string& name) override;

 private:
  std::weak_ptr<CsjControl> m_control;
};

class AppDownloadListenerOf : public AppDownloadListener {
 public:
  explicit AppDownloadListenerOf(std::weak_ptr<CsjControl> control) : m_control(std::move(control)) {}

  void OnIdle() override {}
  void OnDownloadActive(long total, long current, const std::string& file, const std::string& app) override;
  void OnDownloadPaused(long total, long current, const std::string& file, const std::string& app) override;
  void OnDownloadFailed(long total, long current, const std::string& file, const std::string& app) override;
  void OnDownloadFinished(long total, const std::string& file, const std::string& app) override;
  void OnInstalled(const std::string& file, const std::string& app) override;

 private:
  std::weak_ptr<CsjControl> m_control;
};

}  // namespace velmo
