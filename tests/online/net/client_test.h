#pragma once

#include "core/player_utility.h"
#include "data/config/config_manager.h"
#include "data/player/player_data_manager.h"
#include "engine/base/steady_clock.h"
#include "online/net/go_between.h"
#include "online/net/net_mgr.h"
#include "online/net/net_settings.h"
#include "online/net/network_updater.h"
#include "server/server.h"
#include "server/store.h"
#include "support/engine_test.h"
#include "support/eventually.h"

namespace velmo {

using namespace UserCmd;

// The real client against the real server, over HTTP.
class ClientTest : public EngineTest {
 protected:
  ClientTest() {
    between.Start(server.Url());
    ConfigManager::instance().Init();
    Service<NetSettings>().loginServer = between.Url();
    NetHooks& hooks = Service<NetHooks>();
    hooks.OnHttpMsgLoadStart = [this] { ++masks; };
    hooks.OnHttpMsgLoadOver = [this] { --masks; };
    hooks.UserUnusualByServer = [this] { ++serverComplaints; };
    hooks.OnConnectErrorMsg = [this] { ++unreached; };
    hooks.OnSignIn = [this] { ++signIns; };
    net = SceneObject::Create("Game").Add<NetworkUpdater>();
    // The server here answers in milliseconds, but a loaded machine can make that seconds: the clock stands
    // still for it all the same. A request held back lets the clock run with `RunUntilHeld`.
    host.promptSeconds = 10;
  }

  ~ClientTest() override { engine.reset(); }

  // Makes a request with a callback that takes one value; nothing if that has not run after two seconds.
  template <class Result>
  std::optional<Result> Await(auto request) {
    const auto result = std::make_shared<std::optional<Result>>();
    request([result](const Result& value) { *result = value; });
    RunUntil([&] { return result->has_value(); }, 2);
    return *result;
  }

  std::optional<int> LogIn(const std::string& name, const std::string& password = "") {
    net->RoleData = ReqRoleLogin{name};
    const auto state =
        Await<int>([&](auto done) { net->HttpReqLoginVerify(name, password, "", "", 0, done); });
    if (state != 0) return state;
    const auto info = Await<HttpInfo>([&](auto done) { net->HttpReqEnterServer(*net->RoleData, done); });
    return info ? std::optional(info->State) : std::nullopt;
  }

  void Enter(const std::string& openId) {
    ProtocolClient(server.Url()).Register(openId, "", 1);
    ASSERT_EQ(LogIn(openId), 0);
    RunSeconds(2);
  }

  void Earn(int gold) {
    PlayerUtility::SetInt("Gold", gold);
    PlayerDataManager::Instance().SaveToSever();
  }

  int GoldOnServer(const std::string& name) const {
    int gold = 0;
    server::Store(folder / "server.db").Run([&](server::Records& records) {
      gold = records.Archive(records.AccountByName(name)->id).Gold;
    });
    return gold;
  }

  std::optional<HttpInfo> Download() {
    return Await<HttpInfo>([](auto done) { NetMgr::LogicHttp().HttpReqArchive(done); });
  }

  std::optional<SignInInfo> SignIn() {
    return Await<SignInInfo>([](auto done) { NetMgr::LogicHttp().HttpReqSeavenDay(done); });
  }

  // Runs frames until the held request has arrived, and lets the clock run free from there.
  void RunUntilHeld() {
    host.waitsForWeb = false;
    RunSeconds(0.2);
    while (!between.IsHolding()) WebRequest::AwaitAll(0.001);
  }

  GoBetween between;
  server::Server server{{.database = folder / "server.db",
                         .signTable = SourcePath("content/tables/Sign.json"),
                         .publicUrl = between.Url(),
                         .allowPlatformLogins = true,
                         .notice = "one\\ntwo"}};
  Handle<NetworkUpdater> net;
  int masks = 0;
  int serverComplaints = 0;
  int unreached = 0;  // requests that found no server
  int signIns = 0;
};

}  // namespace velmo
