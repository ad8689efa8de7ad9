/*
 * Tests the shell around the pages: hooks, the back key, screen fit, the copy of packaged files,
 * archive uploads, stored settings, toasts, sounds and the developer components. Each test
 * launches the real game, changes a setting, a file or the host, lets frames run and reads the
 * result from widgets, files or the log. Launching again within a test keeps the data folder,
 * which is how stored values are seen to take effect.
 */
#include <ctime>
#include <optional>

#include "app/developer/json_test.h"
#include "app/developer/show_fps.h"
#include "app/developer/vr_test.h"
#include "app/platform_plug.h"
#include "app/upward_hooks.h"
#include "character/effects/velmo_post_fx.h"
#include "character/scenery/scenery.h"
#include "core/notification.h"
#include "core/sound/sounds.h"
#include "core/text/wind_label_manager.h"
#include "data/config/subtitle.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "data/player/player_data_manager.h"
#include "engine/base/file.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "online/net/net_settings.h"
#include "online/platform/platform_hooks.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ShellScenario = Scenario;

// Counts how often the copy reports its end; it is a component so that it can be given to
// Notification as a listener.
struct CopyWatcher : Component {
  int finished = 0;
  void OnFinish() { ++finished; }
};

TEST_F(ShellScenario, EveryHookThatTheFloorsCallUpwardIsFilledAndAnEmptyOneFailsByName) {
  Launch();
  EXPECT_THAT(UnfilledHooks(), testing::IsEmpty());

  // Emptying two hooks shows that the check lists each one by its owner and name, and that the
  // launch check throws with the same names.
  Service<NetHooks>().OnSignIn = {};
  Service<PlatformHooks>().Toast = {};
  EXPECT_THAT(UnfilledHooks(), ElementsAre("NetHooks.OnSignIn", "PlatformHooks.Toast"));
  EXPECT_THAT([] { RequireFilledHooks(); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("NetHooks.OnSignIn, PlatformHooks.Toast")));
  // Calling an empty hook throws with the hook's name instead of passing silently.
  EXPECT_THAT([] { Service<PlatformHooks>().Toast(120); },
              testing::ThrowsMessage<std::logic_error>("PlatformHooks.Toast was never filled in"));
}

TEST_F(ShellScenario, OnAndroidOnlyASecondBackPressWithinASecondQuits) {
  Launch();
  // The host is not Android yet, so two quick presses neither quit nor show the toast.
  Press(Key::Escape);
  Press(Key::Escape);
  EXPECT_FALSE(Shown("WindLabel"));

  host.platform = Platform::Android;
  for (int press = 0; press < 2; ++press) {
    // Waits 0 and then 1 second. With the 0.3 below, the second press comes 1.3 seconds after the
    // first, too late to quit, so it only shows the toast again. The press after the loop follows
    // it by 0.3 seconds and quits.
    Wait(press);
    Press(Key::Escape);
    Wait(0.3);
    EXPECT_EQ(Text("WindLabel"), GlobalDefine::LanguageStr(101));
  }
  Press(Key::Escape);
  EXPECT_FALSE(IsRunning());
}

TEST_F(ShellScenario, OnlyAScreenNarrowerThanTheDesignFitsTheWidth) {
  // The shapes are 1.78, 2 and 1.33 wide to one high; only the last fits the width.
  for (const auto& [size, fits] : {std::pair("1280x720", false), {"1440x720", false}, {"960x720", true}}) {
    Launch({"--size", size});
    RunFrames();
    EXPECT_EQ(Ui().Root()->fitWidth, fits) << size;
  }
  EXPECT_EQ(host.targetFrameRate, 60);
}

TEST_F(ShellScenario, TheCopyRenewsEveryFileButOneThatCannotBeRead) {
  for (const char* name : {"a.json", "b.json"}) {
    ReplaceFile(folder / "packaged/" + name, "new");
    ReplaceFile(folder / "data/" + name, "old");
  }
  // Puts a folder of just two files in place of the game's own, so the outcome of each can be
  // checked.
  adjust = [this](LaunchSettings& settings) { settings.engine.packagedFolder = folder / "packaged"; };
  Launch();
  // Removed after the launch but before the first frames, so that the copy comes upon a file it
  // cannot read.
  std::remove((folder / "packaged/a.json").c_str());
  RunFrames();
  auto& watcher = SceneObject::Create("Watcher").Add<CopyWatcher>();
  Notification::AddListener(LoadStreamEvent::LoadStreamFinish, {&watcher, &CopyWatcher::OnFinish});
  Wait(1);
  // The end is reported once even though one file failed, and the old a.json is kept rather than
  // lost.
  EXPECT_EQ(watcher.finished, 1);
  EXPECT_EQ(ReadFile(folder / "data/a.json"), "old");
  EXPECT_EQ(ReadFile(folder / "data/b.json"), "new");
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("a.json")));
}

TEST_F(ShellScenario, OnlyAResumeOnAPageBeyondTheWayInUploadsTheArchive) {
  Launch();
  PlayerUtility::SetInt(GlobalDefine::kAgreePrefKey, 1);  // so that the title page is not behind its terms
  Wait(1);
  int uploads = 0;
  // Stands in for the real upload: it only counts, and never calls back.
  PlayerDataManager::Instance().link.upload = [&](UserCmd::PlayerData, std::function<void(int)>) {
    ++uploads;
  };
  const auto pauseAndResume = [&] {
    // Frames run after each event, so the pause is handled before the resume is posted.
    for (const bool paused : {true, false}) {
      host.Post(PauseEvent{paused});
      RunFrames();
    }
  };
  // A count of 0 says something only on the way in, so the test stops here if the game opened
  // elsewhere.
  ASSERT_TRUE(Page().empty() || OpenLoginView()) << "the game opens on " << Page();
  pauseAndResume();
  EXPECT_EQ(uploads, 0) << "on the way in";

  Open("MainView");
  EXPECT_FALSE(OpenLoginView());
  pauseAndResume();
  EXPECT_EQ(uploads, 1);
  // The upload function holds a reference to the local counter. Left to the fixture's destructor,
  // the quit would call it after the counter is gone.
  Quit();  // while the counter lives: quitting from here uploads too
  EXPECT_EQ(uploads, 2);
}

TEST_F(ShellScenario, TheStoredGraphicsAreAppliedAtLaunchWithTheirOwnDefaults) {
  // An empty optional means that the key is not stored at all, so the game's own default must
  // show. The first case covers this for all three keys.
  struct Case {
    std::optional<int> scene, shadow, graphics;
    bool gym, art, show, shadows, postEffect;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, true, true, false, true, false},
      {3, 0, 1, false, true, false, false, true},
      {2, 1, 0, false, false, true, true, false},
  };
  for (const Case& expected : cases) {
    // This launch only gives the preferences to write to; the one after the loop reads them
    // afresh.
    Launch();
    for (const auto& [key, value] :
         {std::pair{"Scene", expected.scene}, {"Shadow", expected.shadow}, {"Graphics", expected.graphics}}) {
      value ? PlayerUtility::SetInt(key, *value) : PlayerUtility::DeleteKey(key);
    }
    Launch();
    RunFrames();
    const Scenery& scenery = *Scenery::Existing();
    const std::string at = testing::PrintToString(expected.scene);
    EXPECT_EQ(scenery.Gym->ActiveSelf(), expected.gym) << at;
    EXPECT_EQ(scenery.ArtScene->ActiveSelf(), expected.art) << at;
    EXPECT_EQ(scenery.ShowScene->ActiveSelf(), expected.show) << at;
    EXPECT_EQ(scenery.MainLight->softShadows, expected.shadows) << at;
    EXPECT_EQ(Camera::Main()->Object().Get<VelmoPostFx>()->PostFXEnabled, expected.postEffect) << at;
  }
}

// The day is the server's, and its turn while the game runs brings the archive of the new day, once.
TEST_F(ShellScenario, MidnightBringsOneDownloadOfTheArchive) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Starts at 23:59:00 local time, so the 120 seconds waited below end at about 00:01 of the next
  // day.
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_sec = 0;
  LaunchToHome({"--now", std::to_string(std::mktime(&local))});
  const std::string yesterday = ViewCommonElement::currentData();
  // Throws away what the login logged, its own download included, so that only the one at midnight
  // is counted.
  log.Take(LogLevel::Info);
  Wait(120);
  EXPECT_THAT(log.Take(LogLevel::Info), testing::Contains("ReqUploadArchive 下载存档数据成功 ").Times(1));
  EXPECT_GT(ViewCommonElement::currentData(), yesterday);
}

TEST_F(ShellScenario, AToastReplacesTheLastAndLeavesByItself) {
  Launch();
  RunFrames();
  WindLabelManager::instance()->PlayText("first");
  // Less than the life of a toast, so "second" has to take the place of "first". The task message
  // has its own label and stands beside it.
  Wait(1.5);
  WindLabelManager::instance()->PlayText("second");
  WindLabelManager::instance()->PlayTaskFinish("done");
  Wait(1.5);
  EXPECT_EQ(Text("WindLabel"), "second");
  EXPECT_EQ(Text("TaskFinishLabel"), "done");
  Wait(4);
  EXPECT_FALSE(Shown("WindLabel") || Shown("TaskFinishLabel"));
}

TEST_F(ShellScenario, TheShippedSoundsPlayWithSubtitlesInBothLanguages) {
  for (const std::string language : {"zh", "en"}) {
    Launch({"--language", language});
    PlayerUtility::SetInt("Subtitle", 1);
    Wait(1);
    // Empties the list of sounds heard so far, so that the check below sees only the four started
    // here.
    Sounds();
    PlayMusic("SportMusic");
    PlaySound("Award");
    PlayCv("CoachRole1/1");
    PlayCvQueue("CoachRole1/FinishTrain");
    Wait(1.5);
    EXPECT_THAT(Sounds(), ElementsAre("Sounds/SportMusic", "Sounds/Award", "Sounds/CoachRole1/1",
                                      "Sounds/CoachRole1/FinishTrain"));
    const TSubtitle& row = *ConfigDataSubtitle::GetItem(1, "FinishTrain");
    // The spoken line queued last decides the subtitle, in the language of this launch.
    EXPECT_EQ(Text("SubtitleLabel"), language == "en" ? row.English : row.Chinese);
  }
}

TEST_F(ShellScenario, TheCommandLineWinsOverTheSettingsFileAndTheLanguageIsStored) {
  ReplaceFile(folder / "velmo.toml", "language = \"en\"\nsize = \"640x360\"\n");
  // The file asks for 640x360 and the option for 800x600: the option wins. The language is given
  // by the file alone, and the next launch, without the file, still finds it stored as 1.
  Launch({"--config", folder / "velmo.toml", "--size", "800x600", "--now", "1000"});
  EXPECT_EQ(host.screenSize, glm::ivec2(800, 600));
  EXPECT_EQ(host.UnixSeconds(), 1000);
  Launch();
  EXPECT_EQ(PlayerUtility::GetInt("Language"), 1);
}

TEST_F(ShellScenario, TheDeveloperComponentsReport) {
  ReplaceFile(folder / "data/JsonTest.json", R"({"PlayerMessage": [{"id": 1}, {"id": 2}]})");
  Launch();
  // Holds the vertical axis at 2; the reading below shows it with its sign turned, as -2.00.
  Move(0, 2);
  SceneObject::Create("Fps", Ui().Root()->Object()).Add<ShowFps>();
  SceneObject& ball = SceneObject::Create("Ball");
  const Handle<Label> reading = ball.Add<VrTest>().label = ball.Add<Label>();
  ball.Add<JsonTest>();
  Wait(1.1);
  EXPECT_EQ(Text("Fps"), "60.0");
  EXPECT_THAT(reading->Text(), HasSubstr(" y:-2.00 z:"));
  EXPECT_NEAR(ball.Position().y, -12, 0.5);
  EXPECT_THAT(log.Take(LogLevel::Info), testing::Contains("玩家数量:2"));
}

}  // namespace
}  // namespace velmo
