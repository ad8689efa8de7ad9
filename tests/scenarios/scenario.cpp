/*
 * Plays a game from launch to the home page for the scenario tests, through the driver's taps,
 * typing and waits. LaunchToHome chains the steps: launch, title page, login if a login page comes
 * up, then the graphics check. Each step looks at the page or widget now showing, so a first run
 * and a later one share one path.
 */
#include "scenarios/scenario.h"

#include <ctime>

#include "engine/ui/controls/button.h"
#include "engine/ui/probe.h"
#include "engine/ui/ui.h"

namespace velmo {

// Quits before the log is read, so that errors logged on the way out count too.
Scenario::~Scenario() {
  Quit();
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

void Scenario::Launch(std::vector<std::string> options) {
  options.insert(options.begin(), {"--data-dir", folder / "data"});
  LaunchSettings settings = ParseLaunchSettings(Program::Drive, std::move(options)).value();
  // Runs after parsing, so what it sets overrides the options.
  if (adjust) adjust(settings);
  Driver::Launch(std::move(settings));
}

void Scenario::LaunchToHome(std::vector<std::string> options) {
  Launch(std::move(options));
  PassTitlePage();
  Until([this] { return Page() != "FirstView"; }, 15);
  if (Page().ends_with("LoginView")) LogIn();
  Until([this] { return Page() == "MainView" || Page() == "AiGraphView"; }, 15);
  if (Page() == "AiGraphView") {
    Until([this] { return Shown("ConfirmBtn"); }, 20);
    Tap("ConfirmBtn");
  }
  Until("MainView", 5);
}

void Scenario::PassTitlePage() {
  Until([this] { return Shown("AnyKeyBtn"); }, 30);
  if (Page() == "TipsView") Confirm();  // the terms
  Tap("AnyKeyBtn");
  if (Page() == "TipsView") {  // the coaches to be shown
    Confirm();
    Tap("AnyKeyBtn");
  }
}

void Scenario::LogIn() {
  const std::string page = Page();
  // The Xiaomi page is not asked for the toggle. A tap flips it, so one that is already on is left
  // alone.
  if (page != "XiaoMiLoginView" && !Widget("tg_agree").Get<Toggle>()->IsOn()) Tap("tg_agree");
  if (page == "LoginView") {
    Type("UserNameInput", account);
    Type("PassWordInput", password);
    Tap("RegisterBtn");
    AwaitServer();
    Tap("LoginBtn");
    return;
  }
  Tap(page == "TapTapLoginView" ? "TapTapLoginBtn" : "XiaoMiLoginBtn");
  // A platform that remembers its player from an earlier run signs in without asking.
  Until([&] { return Shown("PlatformConfirmBtn") || Page() != page; }, 5);
  if (Page() == page) Tap("PlatformConfirmBtn");
}

void Scenario::Confirm() {
  Until([this] { return Shown("ConfirmBtn"); }, 2);
  Tap("ConfirmBtn");
}

void Scenario::AwaitServer() {
  Until([this] { return !Shown("Notices/Mask"); }, 15);
}

void Scenario::ExpectTidy() {
  const Handle<SceneObject> page = CurrentPage();
  EXPECT_THAT(probe::Audit(page ? *page : Ui().Root()->Object()), testing::IsEmpty()) << "on " << Page();
}

bool Scenario::SwipeUntilShown(std::string_view list, std::string_view widget) {
  const Vec2 middle = Place(list);
  for (int swipe = 0; swipe < 12; ++swipe) {
    // Looked at before each swipe, so a widget already in view costs none; the line after the loop
    // judges the twelfth.
    if (Shown(widget)) return true;
    Drag(middle + Vec2(0, 40), middle - Vec2(0, 40));
    Wait(1);
  }
  return Shown(widget);
}

Vec2 Scenario::Place(std::string_view widget) {
  const Vec2 pixel = probe::TapPoint(Widget(widget));  // from the bottom left
  // Turns the y axis over: on a screen 720 high, 700 from the bottom becomes 20 from the top.
  return {pixel.x, static_cast<float>(host.screenSize.y) - pixel.y};
}

std::int64_t Scenario::LocalTime(std::int64_t day, int hour, int minute) {
  const std::time_t time = day;
  std::tm local{};
  localtime_r(&time, &local);
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = 0;
  return std::mktime(&local);
}

}  // namespace velmo
