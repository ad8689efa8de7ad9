/*
 * Checks the script lines of the driver against a live game: each test says a line and reads the
 * JSON reply or the widgets it changed. Most tests share a form laid over the page, built once per
 * test at 1920x1080, so that pixel positions in the lines can be fixed numbers.
 */
#include "drive/script.h"

#include "engine/scene/template.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

using testing::HasSubstr;

// A form that lies over whatever page is showing.
struct ScriptScenario : Scenario {
  ScriptScenario() {
    Launch({"--size", "1920x1080"});
    RunFrames();
    const std::string form = R"({"Panel": {"depth": 800}, "children": [
      {"name": "Go", "template": "Prefabs/Widgets/AccentButton", "Rect": "left 0 top 0"},
      {"name": "Under", "template": "Prefabs/Widgets/AccentButton", "Rect": "right 0 top 0"},
      {"name": "Lid", "Control": {}, "Rect": "right 0 top 0 size 400"},
      {"name": "Motto", "template": "Prefabs/Widgets/TextInput", "Rect": "width 800"},
      {"name": "Amount", "template": "Prefabs/Widgets/Slider", "Rect": "left 0 bottom 0 width 1000"}]})";
    Template::Decode({"Form", ".json", form})->Instantiate(Ui().Root()->Object());
  }

  std::string Say(std::string_view line) { return RunScriptLine(*this, line); }
};

TEST_F(ScriptScenario, PointersActAsAPlayersWould) {
  int taps = 0;
  // Counts three taps: by name, by position, and by name again once the platform is Android.
  Widget("Form/Go").Get<Control>()->onClick = [&] { ++taps; };
  Say("tap Form/Go");
  Say("tap-at 100 40");
  host.platform = Platform::Android;
  Say("tap Form/Go");
  EXPECT_EQ(taps, 3);
  // Lid covers the top right corner where Under stands, so the tap is refused and the reply names
  // what is in the way.
  EXPECT_THAT(Say("tap Under"), AllOf(HasSubstr(R"("ok":false)"), HasSubstr("Lid")));
  // The slider is 1000 wide from the left edge, so letting go at x 500 gives about 0.5; y 1044 is
  // 36 above the bottom.
  Say("drag 100 1044 500 1044");
  EXPECT_NEAR(Widget("Amount").Get<Slider>()->Value(), 0.5, 0.03);
}

TEST_F(ScriptScenario, TypingReplacesTheTextOfInputsOnly) {
  Say("type Motto first");
  Say("type Motto 早安 and  on!\r");
  Say("key Backspace");
  // The second line replaces "first", the closing carriage return is dropped and Backspace takes
  // the "!", while the double space stays.
  EXPECT_EQ(Say("text Motto"), R"({"ok":true,"value":"早安 and  on"})");
  EXPECT_THAT(Say("type Form/Go words"), HasSubstr("takes no text"));
}

TEST_F(ScriptScenario, WaitingTakesItsTimeAndAwaitingFailsWhenThatIsUp) {
  const double start = host.MonotonicSeconds();
  Say("wait 0.5");
  EXPECT_THAT(Say("until Nowhere 1"), HasSubstr(R"("ok":false)"));
  // 0.5 waited plus 1 spent on a widget that never shows.
  EXPECT_NEAR(host.MonotonicSeconds() - start, 1.5, 1e-6);
}

using ScriptStart = Scenario;

TEST_F(ScriptStart, APageOpenedAtOnceWaitsForTheCostumeFiles) {
  Launch();
  EXPECT_EQ(RunScriptLine(*this, "open MainView"), R"({"ok":true,"value":null})");
  EXPECT_EQ(Page(), "MainView");
}

}  // namespace
}  // namespace velmo
