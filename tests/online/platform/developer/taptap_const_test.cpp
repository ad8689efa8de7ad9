#include "online/platform/developer/taptap_const.h"

#include "engine/scene/named.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "online/platform/developer/taptap_test.h"
#include "online/platform/platform_test.h"
#include "online/platform/taptap_mgr.h"

namespace velmo {
namespace {

TEST(TaptapConst, SignsTheProfileRequestWithTheTokensMacKey) {
  EXPECT_EQ(
      TaptapConst::Authorization({.accessToken = "access", .macKey = "mac-key"}, 1'700'000'000,
                                 "/account/profile/v1?client_id=9TKE22P8QHrnnZwYVc", "openapi.example.com"),
      R"(MAC id="access",ts="1700000000",nonce="kzqvf",mac="f/OeBzkXRSjfbSelGHZptBYk5u8=")");
}

// Its login is the kit's bare one, so a cancelled window fails it, and there is then no token to check.
TEST_F(PlatformTest, TheDevelopersTapTapTestLogsInWithTheKitsBareLogin) {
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
}

}  // namespace
}  // namespace velmo
