#include "online/platform/developer/taptap_test.h"

#include "engine/scene/named.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "online/platform/platform_test.h"
#include "online/platform/taptap_mgr.h"

namespace velmo {
namespace {

// The kit's bare login window, which gives a token when the test says.
struct BareLoginKit : ScriptedTapSdk {
  void Login(Answer<std::optional<AccessToken>> answer) override {
    answer(nextOpenId ? std::optional(AccessToken{"t", "k"}) : std::nullopt);
  }
  void FetchProfile(Answer<std::optional<TapProfile>> answer) override {
    answer(TapProfile{*nextOpenId, ""});
  }
};

// Its login is the kit's bare one: a cancelled window fails it, and there is then no token to check.
TEST_F(PlatformTest, TheDevelopersTapTapTestLogsInWithTheKitsBareLogin) {
  auto kit = std::make_shared<BareLoginKit>();
  Service<PlatformVendors>().tapSdk = kit;
  SceneObject& object = Build(R"({"children": [
    {"name": "ResultLabel", "Label": {}}, {"name": "CheckLabel", "Label": {}},
    {"name": "LoginBtn", "Control": {}}, {"name": "CheckBtn", "Control": {}}]})");
  object.Add<TaptapTest>();
  RunFrames();
  EXPECT_TRUE(dynamic_cast<TaptapSimpleControl*>(TaptapMgr::Instance().control.get()));

  RequireNamed<Control>(object, "LoginBtn").onClick();
  RequireNamed<Control>(object, "CheckBtn").onClick();
  EXPECT_EQ(RequireNamed<Label>(object, "ResultLabel").Text(), "登录失败！！！");
  EXPECT_EQ(RequireNamed<Label>(object, "CheckLabel").Text(), "效验失败");

  kit->nextOpenId = "0f3c";
  RequireNamed<Control>(object, "LoginBtn").onClick();
  EXPECT_EQ(RequireNamed<Label>(object, "ResultLabel").Text(), "登录成功，OpenID=0f3c");
}

}  // namespace
}  // namespace velmo
