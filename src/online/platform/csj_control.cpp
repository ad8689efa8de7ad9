/*
 * Takes rewarded videos of the advertising kit through a cycle of load, show, verdict and close,
 * and reports shows and verdicts to the analytics front. PreLoad asks the kit for an advert,
 * OnRewardVideoAdLoad keeps it in rewardAd, and ShowAds plays it. The callers' callbacks wait in
 * two fields between the request and the listener's answer, and each is taken out of its field as
 * it is answered. Init has to come first, since it notes the main thread and starts the kit that
 * Loader draws on. Apart from OnAdClose, which drops the advert, the other listener methods only
 * log.
 */
#include "online/platform/csj_control.h"

#include <thread>
#include <utility>

#include "core/debuger.h"
#include "core/player_utility.h"
#include "engine/base/log.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/platform_settings.h"
#include "online/platform/platform_vendors.h"
#include "online/platform/reward_listeners.h"

namespace velmo {
namespace {

// Taken when the kit is set up, which is on the main thread; read from any.
std::atomic<std::thread::id> g_mainThread;

// The analytics front's, when there is one.
void Report(void (AnalyticsMgr::*event)()) {
  // Existing makes no front, so without one the event is dropped and no analytics object appears
  // as a side effect.
  if (const Handle<AnalyticsMgr> analytics = AnalyticsMgr::Existing()) ((*analytics).*event)();
}

}  // namespace

// Before Init the stored id stands for no thread, so the answer is false on every thread.
bool OnMainThread() { return std::this_thread::get_id() == g_mainThread.load(); }

// The kit may know nothing of the device but what it must.
void CsjControl::Init() {
  g_mainThread = std::this_thread::get_id();
  Debuger::Log("尝试初始化广告sdk....");
  const CustomConfiguration configuration{.Latitude = 19.9, .Longitude = 116.4};
  Vendors().adSdk->InitializeSDK(
      {.AppId = Service<PlatformSettings>().adAppId, .Name = "Velmo Fit"},
      [](bool ok, const std::string& message) { Debuger::Log("广告sdk初始化: {0} {1}", ok, message); },
      configuration);
}

// The loader is made on the first call and kept, while the permission request goes out on each
// call.
AdNative& CsjControl::Loader() {
  if (!adNative) {
    adNative = Vendors().adSdk->CreateAdNative();
    Debuger::LogError("创建 adNative={0}", adNative != nullptr);
  }
  Vendors().adSdk->RequestPermissionIfNecessary();
  return *adNative;
}

void CsjControl::PreLoad(Verdict callback) {
  // An advert that was loaded but not shown is disposed here, so the control holds at most one.
  Clear();
  preloadAdsCallback = std::move(callback);
  const std::string userName = PlayerUtility::GetString(GlobalDefine::kKeyUserName);
  const AdSlot slot{.CodeId = Service<PlatformSettings>().adCodeId,
                    .SupportDeepLink = true,
                    .ImageWidth = 1080,
                    .ImageHeight = 1920,
                    .UserID = userName.empty() ? "user123" : userName,
                    .MediaExtra = "media_extra",
                    .Orientation = 1,
                    .DownloadType = showDownloadConfirmDialog ? 1 : 0};
  // The listener gets a weak pointer, which by itself does not keep this control alive. The
  // control must be owned by a shared_ptr, or weak_from_this yields an empty pointer.
  Loader().LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListenerOf>(weak_from_this()),
                             callbackOnMainThread);
}

void CsjControl::OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) {
  rewardAd = std::move(ad);
  Debuger::LogError("广告加载成功2~~[ad != null]={0}", rewardAd != nullptr);
  // The callback leaves its field before it runs. It can then start another PreLoad without having
  // the new callback wiped, and a repeated answer finds nothing to call.
  if (const Verdict loaded = std::exchange(preloadAdsCallback, nullptr)) loaded(rewardAd != nullptr);
}

// Without an advert, one is loaded and then shown; one that cannot be loaded never answers.
void CsjControl::ShowAds(int type, Verdict callback) {
  showAdsCallback = callback;
  if (rewardAd) {
    Report(&AnalyticsMgr::OnAdShow);
    return rewardAd->ShowRewardVideoAd();
  }
  Debuger::LogError("请先加载广告");
  // Once loaded, ShowAds runs a second time with the same arguments. rewardAd is set by then, so
  // that pass takes the branch above and plays the advert.
  PreLoad([this, type, callback = std::move(callback)](bool loaded) {
    if (loaded) ShowAds(type, callback);
  });
}

void CsjControl::Clear() {
  // Dispose comes before the release because the pointer is shared: dropping this reference alone
  // would not end an advert that something else still holds.
  if (rewardAd) rewardAd->Dispose();
  rewardAd = nullptr;
}

void CsjControl::OnVideoErrorOnRewardVerify(bool verified, int amount, const std::string& name) {
  Debuger::Log("rewardVideoAd verify:{0} amount:{1} name:{2} on main thread: {3}", verified, amount, name,
               OnMainThread());
  Report(verified ? &AnalyticsMgr::ShowAdsSucceed : &AnalyticsMgr::ShowAdsFail);
  // As with the load, taking the callback out first means one verdict for each show, even if the
  // kit verifies twice.
  if (const Verdict verdict = std::exchange(showAdsCallback, nullptr)) verdict(verified);
}

// The next show loads a new advert first.
void CsjControl::OnAdClose() {
  Debuger::Log("rewardVideoAd close  on main thread: {0}", OnMainThread());
  Clear();
}

void CsjControl::OnError(int /*code*/, const std::string& message) {
  Debuger::LogError("OnRewardError: {0}  on main thread: {1}", message, OnMainThread());
}

void CsjControl::OnRewardVideoCached() {
  Debuger::Log("OnRewardVideoCached  on main thread: {0}", OnMainThread());
}

void CsjControl::OnRewardVideoCached(const std::shared_ptr<RewardVideoAd>& /*ad*/) {
  Debuger::Log("OnRewardVideoCached RewardVideoAd ad on main thread: {0}", OnMainThread());
}

void CsjControl::OnAdShow() { Debuger::Log("rewardVideoAd show  on main thread: {0}", OnMainThread()); }

void CsjControl::OnAdVideoBarClick() {
  Debuger::Log("rewardVideoAd bar click  on main thread: {0}", OnMainThread());
}

void CsjControl::OnVideoSkip() { Debuger::Log("rewardVideoAd skip  on main thread: {0}", OnMainThread()); }

void CsjControl::OnVideoComplete() {
  Debuger::Log("rewardVideoAd complete  on main thread: {0}", OnMainThread());
}

void CsjControl::OnVideoError() {
  Debuger::LogError("rewardVideoAd error  on main thread: {0}", OnMainThread());
}

void CsjControl::OnDownloadActive() {
  Debuger::Log("下载中，点击下载区域暂停  on main thread: {0}", OnMainThread());
}

void CsjControl::OnDownloadPaused() {
  Debuger::Log("下载暂停，点击下载区域继续  on main thread: {0} ", OnMainThread());
}

void CsjControl::OnDownloadFailed() {
  Debuger::LogError("下载失败，点击下载区域重新下载  on main thread: {0}", OnMainThread());
}

void CsjControl::OnDownloadFinished() { Debuger::Log("下载完成  on main thread: {0}", OnMainThread()); }

void CsjControl::OnInstalled() {
  Debuger::Log("安装完成，点击下载区域打开  on main thread: {0}", OnMainThread());
}

}  // namespace velmo
