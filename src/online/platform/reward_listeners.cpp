#include "online/platform/reward_listeners.h"

#include "core/debuger.h"
#include "engine/host/main_thread_queue.h"
#include "online/platform/csj_control.h"

namespace velmo {
namespace {

template <class... Params, class... Args>
void Forward(const std::weak_ptr<CsjControl>& control, void (CsjControl::*call)(Params...), Args&&... args) {
  if (const auto live = control.lock()) ((*live).*call)(std::forward<Args>(args)...);
}

}  // namespace

RewardVideoAdListenerOf::RewardVideoAdListenerOf(std::weak_ptr<CsjControl> control)
    : m_control(std::move(control)), m_mainThread(MainThreadQueue::Current()) {
  Debuger::Log("RewardVideoAdListener, control={0}", !m_control.expired());
}

void RewardVideoAdListenerOf::OnError(int code, const std::string& message) {
  m_mainThread->Post(
      [control = m_control, code, message] { Forward(control, &CsjControl::OnError, code, message); });
}

void RewardVideoAdListenerOf::OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) {
  if (m_control.expired()) return;
  if (OnMainThread()) Debuger::Log("OnRewardVideoAdLoad~~");
  ad->GetMediaExtraInfo();
  ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListenerOf>(m_control),
                                     CsjControl::callbackOnMainThread);
  ad->SetAgainRewardAdInteractionListener(std::make_shared<RewardAdInteractionListenerOf>(m_control),
                                          CsjControl::callbackOnMainThread);
  ad->SetDownloadListener(std::make_shared<AppDownloadListenerOf>(m_control),
                          CsjControl::callbackOnMainThread);
  m_mainThread->Post([control = m_control, ad = std::move(ad)] {
    Debuger::Log("广告加载成功1~~");
    if (const auto live = control.lock()) live->OnRewardVideoAdLoad(ad);
  });
}

void RewardVideoAdListenerOf::OnRewardVideoCached() {
  m_mainThread->Post([control = m_control] {
    if (const auto live = control.lock()) live->OnRewardVideoCached();
  });
}

void RewardVideoAdListenerOf::OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) {
  m_mainThread->Post([control = m_control, ad = std::move(ad)] {
    if (const auto live = control.lock()) live->OnRewardVideoCached(ad);
  });
}

void RewardAdInteractionListenerOf::OnAdShow() { Forward(m_control, &CsjControl::OnAdShow); }
void RewardAdInteractionListenerOf::OnAdVideoBarClick() {
  Forward(m_control, &CsjControl::OnAdVideoBarClick);
}
void RewardAdInteractionListenerOf::OnAdClose() { Forward(m_control, &CsjControl::OnAdClose); }
void RewardAdInteractionListenerOf::OnVideoSkip() { Forward(m_control, &CsjControl::OnVideoSkip); }
void RewardAdInteractionListenerOf::OnVideoComplete() { Forward(m_control, &CsjControl::OnVideoComplete); }
void RewardAdInteractionListenerOf::OnVideoError() { Forward(m_control, &CsjControl::OnVideoError); }

void RewardAdInteractionListenerOf::OnRewardVerify(bool verified, int amount, const std::string& name) {
  Forward(m_control, &CsjControl::OnVideoErrorOnRewardVerify, verified, amount, name);
}

void AppDownloadListenerOf::OnDownloadActive(long, long, const std::string&, const std::string&) {
  Forward(m_control, &CsjControl::OnDownloadActive);
}

void AppDownloadListenerOf::OnDownloadPaused(long, long, const std::string&, const std::string&) {
  Forward(m_control, &CsjControl::OnDownloadPaused);
}

void AppDownloadListenerOf::OnDownloadFailed(long, long, const std::string&, const std::string&) {
  Forward(m_control, &CsjControl::OnDownloadFailed);
}

void AppDownloadListenerOf::OnDownloadFinished(long, const std::string&, const std::string&) {
  Forward(m_control, &CsjControl::OnDownloadFinished);
}

void AppDownloadListenerOf::OnInstalled(const std::string&, const std::string&) {
  Forward(m_control, &CsjControl::OnInstalled);
}

}  // namespace velmo
