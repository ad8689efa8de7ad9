/*
 * Drives the advert front against a scripted kit whose loads finish on threads of their own. A
 * request records its slot, a loader thread hands the advert or an error to the listener, and the
 * result takes effect in the main thread once frames run. The tests then play the kit's part by
 * calling the advert's listener by hand, and read the verdicts, the analytics events and the
 * control's state. Joining the loaders before running frames is what makes the order certain.
 */
#include <mutex>

#include "online/platform/csj_control.h"
#include "platform_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FakeAd : RewardVideoAd {
  std::shared_ptr<RewardAdInteractionListener> listener;
  // Written by the thread that sets the listener, so a test may read it only after Join.
  std::thread::id listenedOn;
  int shows = 0;
  bool disposed = false;

  void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> value, bool) override {
    listener = std::move(value);
    listenedOn = std::this_thread::get_id();
  }
  void SetAgainRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener>, bool) override {}
  void SetDownloadListener(std::shared_ptr<AppDownloadListener>, bool) override {}
  std::string GetMediaExtraInfo() const override { return ""; }
  void ShowRewardVideoAd() override { ++shows; }
  void Dispose() override { disposed = true; }
};

// Loads on threads of its own, as the kit may.
struct FakeAdSdk : AdSdk, AdNative {
  // Gets an entry for failing loads too, unlike ads, so the two indexes match only while no load
  // fails.
  std::vector<AdSlot> slots;
  std::vector<std::shared_ptr<FakeAd>> ads;
  bool failing = false;
  std::vector<std::thread> loaders;

  // Destroying a thread that is still joinable ends the program, so the loaders are joined before
  // the vector goes.
  ~FakeAdSdk() override { Join(); }
  void Join() {
    for (std::thread& loader : loaders) loader.join();
    // A thread can be joined once only; clearing the list lets Join be called again.
    loaders.clear();
  }

  void InitializeSDK(const AdAppConfig&, std::function<void(bool, const std::string&)> callback,
                     const CustomConfiguration&) override {
    callback(true, "");
  }
  // Points at this kit without owning it, so the kit must outlive the control that uses it. The
  // fixture's member sees to that.
  std::shared_ptr<AdNative> CreateAdNative() override { return {std::shared_ptr<AdNative>(), this}; }
  void RequestPermissionIfNecessary() override {}
  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener, bool) override {
    slots.push_back(slot);
    auto ad = std::make_shared<FakeAd>();
    if (!failing) ads.push_back(ad);
    // The flag is copied, so a test that changes it later does not alter a load already under way.
    loaders.emplace_back([listener, ad, failing = failing] {
      if (failing) return listener->OnError(40001, "no fill");
      listener->OnRewardVideoAdLoad(ad);
    });
  }
};

class Adverts : public PlatformTest {
 protected:
  Adverts() {
    // Start runs the advert front's Init, so the kit has to be in place before it.
    Service<PlatformVendors>().adSdk = kit;
    Start(PackType::TapTap);
  }

  // Lets the loads finish, and their results reach the main thread.
  void Settle() {
    // The join comes first: frames run earlier could pass before a loader has queued its result.
    kit->Join();
    RunFrames();
  }

  void Show(int type = 0) {
    AdsMgr::Instance().ShowAds(type, [this](bool rewarded) { verdicts.push_back(rewarded); });
    Settle();
  }

  CsjControl& Control() { return dynamic_cast<CsjControl&>(*AdsMgr::Instance().control); }

  std::shared_ptr<FakeAdSdk> kit = std::make_shared<FakeAdSdk>();
  // Gets one entry per answer, so a verdict given twice would show.
  std::vector<bool> verdicts;
};

TEST_F(Adverts, TheLoadedAdvertReachesTheMainThreadOnlyThroughTheQueue) {
  AdsMgr::Instance().PreLoadAds();
  // Joins without running frames, which leaves the result queued: the listener is already set, but
  // rewardAd is still empty.
  kit->Join();
  EXPECT_NE(kit->ads[0]->listenedOn, std::this_thread::get_id());
  EXPECT_FALSE(Control().rewardAd);
  RunFrames();
  EXPECT_EQ(Control().rewardAd, kit->ads[0]);
}

TEST_F(Adverts, TheFirstShowUsesTheLoadedAdvertAndTheNextLoadsAnotherFirst) {
  AdsMgr::Instance().PreLoadAds();
  Settle();
  Show();
  EXPECT_EQ(kit->ads[0]->shows, 1);
  EXPECT_THAT(uMeng->Take(), ElementsAre("OnEvent(OnAdShow)"));
  kit->ads[0]->listener->OnRewardVerify(true, 1, "reward");
  kit->ads[0]->listener->OnAdClose();
  EXPECT_THAT(verdicts, ElementsAre(true));
  EXPECT_THAT(uMeng->Take(), ElementsAre("OnEvent(ShowAdsSucceed)"));
  EXPECT_TRUE(kit->ads[0]->disposed);

  // The first advert is spent, so this show must load a second one, which appears once Show has
  // settled.
  Show(1);
  ASSERT_EQ(kit->ads.size(), 2);
  EXPECT_EQ(kit->ads[1]->shows, 1);
}

TEST_F(Adverts, OnlyTheLatestCallerHearsTheVerdictAndAnUnearnedRewardIsFalse) {
  AdsMgr::Instance().PreLoadAds();
  Settle();
  bool firstHeard = false;
  AdsMgr::Instance().ShowAds(0, [&](bool) { firstHeard = true; });
  Show();
  // Two shows came before any result, hence two OnAdShow events but a single ShowAdsFail and a
  // single verdict.
  kit->ads[0]->listener->OnRewardVerify(false, 0, "reward");
  EXPECT_FALSE(firstHeard);
  EXPECT_THAT(verdicts, ElementsAre(false));
  EXPECT_THAT(uMeng->Take(), ElementsAre("OnEvent(OnAdShow)", "OnEvent(OnAdShow)", "OnEvent(ShowAdsFail)"));
}

TEST_F(Adverts, TheSlotNamesThePlayerOrAStandInName) {
  AdsMgr::Instance().PreLoadAds();
  Settle();
  PlayerUtility::SetString(GlobalDefine::kKeyUserName, "robert");
  AdsMgr::Instance().PreLoadAds();
  Settle();
  ASSERT_EQ(kit->slots.size(), 2);
  EXPECT_EQ(kit->slots[0].UserID, "user123");
  EXPECT_EQ(kit->slots[1].UserID, "robert");
  EXPECT_EQ(kit->slots[1].CodeId, "318026759");
  EXPECT_TRUE(kit->ads[0]->disposed) << "a new load disposes the advert not yet shown";
}

TEST_F(Adverts, AnAdvertThatCannotBeLoadedNeverAnswers) {
  kit->failing = true;
  Show();
  // The caller hears nothing at all, which differs from hearing false.
  EXPECT_THAT(verdicts, IsEmpty());
  EXPECT_FALSE(Control().rewardAd);
}

TEST_F(Adverts, ALoadThatEndsAfterTheFrontIsGoneDoesNothing) {
  AdsMgr::Instance().PreLoadAds();
  // Watches the control without keeping it alive, so that expired can prove the late load did not
  // hold on to it.
  const std::weak_ptr<AAdsControl> control = AdsMgr::Instance().control;
  AdsMgr::OnDispose();
  RunFrames();
  Settle();
  EXPECT_TRUE(control.expired());
  EXPECT_FALSE(AdsMgr::Existing());
}

TEST(AdsCache, OnlyThePangleChannelHasAControl) {
  EXPECT_EQ(AdsCache::GetControl(AdsType::Yomob), nullptr);
  EXPECT_NE(dynamic_cast<CsjControl*>(AdsCache::GetControl(AdsType::Pangle).get()), nullptr);
  EXPECT_EQ(AdsCache::GetControl(static_cast<AdsType>(5)), nullptr);
}

}  // namespace
}  // namespace velmo
