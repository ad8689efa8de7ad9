/*
 * Checks what the analytics front sends to the recorded Java plugin over its life, from the
 * binding at start to the sign-off at the end. Start empties the record after its own Init, so the
 * lists hold only the calls that follow it.
 */
#include "platform_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Analytics = PlatformTest;

TEST_F(Analytics, ThePluginIsBoundAtStartAndFullySetUpWhenTheTitlePageOpens) {
  Start(PackType::Account);
  // The calls of the first Init were taken away inside Start, so Init runs again to show the
  // binding.
  AnalyticsMgr::Instance().Init();
  AnalyticsMgr::Instance().OpenGame();
  // The plugin logs as the game does: in debug builds only.
  const std::string preInit =
      fmt::format("UMengPreInit(a3b7d90c1e5f4a28b6c0d47e, TapTap, false, {})", kDebugBuild);
  EXPECT_THAT(uMeng->Take(), ElementsAre("InitAndroid(AnalyticsMgr, OnAndroidDispatch)", preInit,
                                         "UMengInit(a3b7d90c1e5f4a28b6c0d47e, TapTap, )",
                                         "OnPageStart(org.libsdl.app.SDLActivity)", "OnEvent(OpenGame)"));
}

TEST_F(Analytics, TheEndSignsOffEvenWithoutALoginAndReportsTheStop) {
  Start(PackType::Account);
  AnalyticsMgr::Instance().OnApplicationStop();
  AnalyticsMgr::Instance().OnApplicationResume();
  AnalyticsMgr::Instance().OnSignIn();
  AnalyticsMgr::OnDispose();
  EXPECT_THAT(uMeng->Take(), ElementsAre("OnPause()", "OnResume()", "OnEvent(OnSignIn)", "OnEvent(LoginOut)",
                                         "OnProfileSignOff()", "OnEvent(StopGame)",
                                         "OnPageEnd(org.libsdl.app.SDLActivity)", "OnKill()"));
  EXPECT_FALSE(AnalyticsMgr::Existing());
}

TEST_F(Analytics, WithoutAServiceOrAPluginNothingIsSent) {
  // Set before Start, because Init makes the control by this type; None leaves the control empty.
  AnalyticsMgr::Instance().analyticsType = AnalyticsType::None;
  Start(PackType::Account);
  EXPECT_FALSE(AnalyticsMgr::Instance().control);
  AnalyticsMgr::Instance().OpenGame();

  // Now the service is chosen but its Java class cannot be found, so this Init has no plugin to
  // bind and the later calls send nothing.
  Service<PlatformVendors>().javaClasses.clear();
  AnalyticsMgr::Instance().analyticsType = AnalyticsType::UMeng;
  AnalyticsMgr::Instance().Init();
  AnalyticsMgr::Instance().OpenGame();
  AnalyticsMgr::OnDispose();
  EXPECT_THAT(uMeng->Take(), IsEmpty());
}

}  // namespace
}  // namespace velmo
