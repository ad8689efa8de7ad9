/*
 * Plays rewarded videos on a local card in place of the advertising kit. LocalAdSdk makes a
 * loader, the loader hands a LocalRewardVideoAd to the listener from a thread of its own, and
 * showing that advert opens an AdCard. What happens on the card comes back as the listener's
 * calls: a full run gives completion and a positive verdict, an early close gives a skip and a
 * negative one, and closing is reported last in both cases.
 */
#include <thread>
#include <utility>
#include <vector>

#include "core/debuger.h"
#include "engine/base/log.h"
#include "engine/host/main_thread_queue.h"
#include "online/platform/local/ad_card.h"
#include "online/platform/local/stand_ins.h"

namespace velmo {
namespace {

constexpr int kRewardAmount = 1;
constexpr char kRewardName[] = "reward";

// Shows the local card. Its listeners hear on the main thread, whatever they asked for.
class LocalRewardVideoAd : public RewardVideoAd {
 public:
  explicit LocalRewardVideoAd(std::string mediaExtra) : m_mediaExtra(std::move(mediaExtra)) {}
  // The card's callback points back at this advert, so an open card must be dismissed before the
  // advert goes.
  ~LocalRewardVideoAd() override { Dispose(); }

  void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener, bool) override {
    m_listener = std::move(listener);
  }
  void SetAgainRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener>, bool) override {}
  void SetDownloadListener(std::shared_ptr<AppDownloadListener>, bool) override {}
  std::string GetMediaExtraInfo() const override { return m_mediaExtra; }

  // The verdict comes when the card has run to its end, or when it is closed before.
  void ShowRewardVideoAd() override {
    // A second show while the card is open does nothing.
    if (m_card) return;
    // The card's callbacks share ownership of this listener, so they keep it alive even if the
    // advert is released or given another.
    const std::shared_ptr<RewardAdInteractionListener> listener = m_listener;
    m_card = &AdCard::Open({.ranToEnd =
                                [listener] {
                                  if (!listener) return;
                                  listener->OnVideoComplete();
                                  listener->OnRewardVerify(true, kRewardAmount, kRewardName);
                                },
                            .closed =
                                [this, listener](bool ranToEnd) {
                                  // The handle is emptied before the listener hears of the close.
                                  // If OnAdClose then disposes or releases the advert, Dispose
                                  // finds no card, and nothing after that call touches a member.
                                  m_card = {};
                                  if (!listener) return;
                                  if (!ranToEnd) {
                                    listener->OnVideoSkip();
                                    listener->OnRewardVerify(false, 0, kRewardName);
                                  }
                                  listener->OnAdClose();
                                }});
    if (listener) listener->OnAdShow();
  }

  void Dispose() override {
    if (const Handle<AdCard> card = std::exchange(m_card, {})) card->Dismiss();
  }

 private:
  std::string m_mediaExtra;
  std::shared_ptr<RewardAdInteractionListener> m_listener;
  Handle<AdCard> m_card;
};

// Loads on a thread of its own, as the kit does.
class LocalAdNative : public AdNative {
 public:
  ~LocalAdNative() override { JoinLoaders(); }

  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener, bool) override {
    JoinLoaders();  // long done: each only hands over an advert
    std::shared_ptr<MainThreadQueue> mainThread = MainThreadQueue::Current();
    // Expect is called before the thread starts, so the matching Settle, which follows the
    // listener's answer, cannot come ahead of it.
    mainThread->Expect();
    // The extra text is copied out of the slot, which is only a reference here and may be gone
    // before the thread reads it.
    m_loaders.emplace_back([listener = std::move(listener), extra = slot.MediaExtra, mainThread] {
      listener->OnRewardVideoAdLoad(std::make_shared<LocalRewardVideoAd>(extra));
      mainThread->Settle();
    });
  }

 private:
  void JoinLoaders() {
    // A std::thread that is destroyed without being joined ends the program, so the list is
    // emptied only after each has finished.
    for (std::thread& loader : m_loaders) loader.join();
    m_loaders.clear();
  }

  std::vector<std::thread> m_loaders;
};

class LocalAdSdk : public AdSdk {
 public:
  void InitializeSDK(const AdAppConfig& app, std::function<void(bool, const std::string&)> callback,
                     const CustomConfiguration&) override {
    Log::Info("广告本地替身：{}（{}）的奖励视频只在本机播放，不联系任何广告网络", app.Name, app.AppId);
    // The answer comes before InitializeSDK returns, so the caller must be ready for it by then.
    callback(true, "本地替身");
  }

  std::shared_ptr<AdNative> CreateAdNative() override { return std::make_shared<LocalAdNative>(); }
  void RequestPermissionIfNecessary() override {}
};

}  // namespace

std::shared_ptr<AdSdk> StandIns::MakeAdSdk() { return std::make_shared<LocalAdSdk>(); }

}  // namespace velmo
