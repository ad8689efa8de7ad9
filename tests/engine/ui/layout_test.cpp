/*
 * Checks where widgets end up, how their text wraps and shrinks, how tweens move them, and what
 * the probe helpers say about a screen. Each test shows a few widgets written as JSON and compares
 * boxes given as left, bottom, width and height. The screen is 1920 by 1080 unless a test resizes
 * it, with y growing upwards. The tween tests run the clock for a given time and look at the state
 * it leaves.
 */
#include "engine/host/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Layout = UiTest;

TEST_F(Layout, PlacesByPhrase) {
  // A top distance is turned into a bottom edge: top 36 with height 80 gives 1080 - 36 - 80 = 964.
  // x and y shift from the centre: (1920 - 200) / 2 - 60 = 800. A side without a size fills the
  // rest, and max-width centres what it cuts: (1920 - 1000) / 2 = 460.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"", {0, 0, 1920, 1080}},
      {"left 48 top 36 size 380x80", {48, 964, 380, 80}},
      {"right 10 bottom 20 size 100", {1810, 20, 100, 100}},
      {"x -60 y 40 size 200x100", {800, 530, 200, 100}},
      {"left 20 top 0 height 60", {20, 1020, 1900, 60}},
      {"inset 40 max-width 1000", {460, 40, 1000, 1000}},
  };
  for (const auto& [phrase, box] : cases) {
    Show(R"({"name": "It", "Rect": ")" + phrase + R"("})");
    EXPECT_EQ(BoxOf("It"), box) << phrase;
  }
  for (const std::string phrase : {"left", "left far", "middle 3", "size 3x"}) {
    EXPECT_THROW(Show(R"({"Rect": ")" + phrase + R"("})"), Error) << phrase;
  }
}

TEST_F(Layout, AmendsATemplatesPlacementAndAddsTheLocalPosition) {
  Show(R"({"name": "Moved", "template": "Prefabs/Widgets/RedDot", "Rect": "left 5", "position": [0, -80, 0]},
          {"name": "Stretched", "template": "Prefabs/Widgets/DarkButton", "Rect": "left 0 right 920"})");
  // The local position is added after the phrase: without the -80 the bottom edge would be at
  // 1058.
  EXPECT_THAT(BoxOf("Moved"), ElementsAre(5, 978, 26, 26));
  // Only the width follows from left and right, 1920 - 920 = 1000. The template still gives the
  // height of 96, centred at (1080 - 96) / 2 = 492.
  EXPECT_THAT(BoxOf("Stretched"), ElementsAre(0, 492, 1000, 96));
}

TEST_F(Layout, FollowsTheWindow) {
  Show(R"({"name": "All"})");
  host.screenSize = {2520, 1080};
  // A wider window keeps the height of 1080 and gains width.
  EXPECT_THAT(BoxOf("All"), ElementsAre(0, 0, 2520, 1080));
  Ui().Root()->fitWidth = true;
  // Fitted to the width, the scale is 2520 / 1920 = 1.3125, and 1080 / 1.3125 rounds to 823.
  EXPECT_THAT(BoxOf("All"), ElementsAre(0, 0, 1920, 823));
  Ui().Root()->fitWidth = false;
  host.screenSize = {800, 600};
  // A window that is narrower in shape keeps the width instead: 600 * 1920 / 800 = 1440.
  EXPECT_THAT(BoxOf("All"), ElementsAre(0, 0, 1920, 1440));
}

TEST_F(Layout, TablesAndGridsSkipInactiveAndFreeChildren) {
  Show(
      R"({"Rect": "left 0 bottom 0 size 500x100", "Table": {"flow": "row", "gap": 10, "padding": 20}, "children": [
            {"name": "A", "Rect": "size 50"}, {"active": false}, {"name": "Badge", "Rect": "free right 0 size 8"},
            {"name": "B", "Rect": "width fill left 5"}, {"name": "C", "Rect": "width 100 top 0 height 10"}]},
          {"name": "Grid", "Rect": "left 0 top 0 width 210 height fit",
           "Grid": {"columns": 2, "cell": [0, 40], "gap": 10}, "children": [{}, {"active": false}, {}, {"name": "D"}]})");
  EXPECT_THAT(BoxOf("A"), ElementsAre(20, 25, 50, 50));
  // Inside the padding there are 460. A, C and two gaps take 170, which leaves B a cell of 290
  // from 80 on; its left 5 makes that 85 and 285.
  EXPECT_THAT(BoxOf("B"), ElementsAre(85, 20, 285, 60));
  EXPECT_THAT(BoxOf("C"), ElementsAre(380, 70, 100, 10));
  // A free child is placed against the whole table, without padding, and takes no cell.
  EXPECT_THAT(BoxOf("Badge"), ElementsAre(492, 46, 8, 8));
  EXPECT_THAT(BoxOf("Grid"), ElementsAre(0, 990, 210, 90));
  // A cell width of 0 shares out the columns: (210 - 10) / 2 = 100. The inactive child is skipped,
  // so D is third and begins the second row.
  EXPECT_THAT(BoxOf("D"), ElementsAre(0, 990, 100, 40));
}

// An ideograph is one em wide, and a line 1.3 high.
TEST_F(Layout, TextWrapsAndItsContainerGrows) {
  Show(R"({"name": "Column", "Rect": "left 0 top 0 width 400 height fit", "Table": {},
           "children": [{"name": "Text", "Label": {"size": 100}}]})");
  // At size 100 a line of 400 holds four ideographs, and colour tags take no room. With the comma,
  // the fourth character moves down along with it: three, then four, then one.
  const std::pair<const char*, int> cases[] = {{"一二三四", 1},         {"一二三四五", 2},
                                               {"一\n\n二", 3},         {"[FF0000]一二[-]三四", 1},
                                               {"一二三四，五六七", 3},  // a comma never begins a line
                                               {"knees over toes", 3}};
  for (const auto& [text, lines] : cases) {
    The<Label>("Text").SetText(text);
    EXPECT_EQ(BoxOf("Column")[3], lines * 130) << text;
  }
}

TEST_F(Layout, TextShrinksBeforeItIsCut) {
  Show(R"({"name": "Text", "Rect": "size 400x130", "Label": {"size": 100}})");
  Label& label = The<Label>("Text");
  Ui().Arrange();
  // Five characters fit the width of 400 at a size of 80. Six would need less than 67 on one line,
  // which is smaller than the label will go, so it is cut.
  for (const auto& [text, cut] : {std::pair("一二三四五", false), std::pair("一二三四五六", true)}) {
    label.SetText(text);
    EXPECT_EQ(label.IsCut(), cut) << text;
    EXPECT_NEAR(label.TextBox().Size().x, 385, 16) << text;
  }
}

TEST_F(Layout, MarkupIsOnlyWhatIsWellFormedAndCanBeSwitchedOff) {
  Show(R"({"name": "Text", "Label": "[-][1] [FFF904]a[-] [url=x]b[/url] [GGGGGG] ["})");
  Label& label = The<Label>("Text");
  // A closing tag vanishes even with nothing to close, while [1], letters that aren't hexadecimal
  // and a lone bracket stay as text.
  EXPECT_EQ(label.PlainText(), "[1] a b [GGGGGG] [");
  label.markup = false;
  EXPECT_EQ(label.PlainText(), label.Text());
}

TEST_F(Layout, UnknownIconsAndSpritesAreReportedOnce) {
  Show(R"({"Icon": "no_such_icon"}, {"Sprite": "no_such_sprite"}, {"Icon": "home"})");
  // More than one frame, so that a report made on each painting would show up as a repeat.
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no_such_icon"), HasSubstr("no_such_sprite")));
}

using Tweens = UiTest;

TEST_F(Tweens, TurnBackFromWhereTheyAreAndOnlyTellTheLastListener) {
  Show(R"({"name": "It", "Tween": {"from": {"position": [0, -60]}, "duration": 1, "ease": "linear"}})");
  Tween& tween = The<Tween>("It");
  std::string told;
  // Before it is played, the tween already holds the object at its start.
  EXPECT_EQ(The("It").LocalPosition().y, -60);
  tween.onFinished = [&] { told += "shown"; };
  tween.PlayForward();
  RunSeconds(0.5);
  EXPECT_NEAR(The("It").LocalPosition().y, -30, 1);

  // Turning back halfway takes only the half second already played, so 0.6 seconds are enough. The
  // forward run never finishes, and its listener is replaced before it could be told.
  tween.PlayReverse();
  tween.onFinished = [&] {
    // Clears the function that is running; the line after it still uses what was captured.
    tween.onFinished = nullptr;
    told += "hidden";
  };
  RunSeconds(0.6);
  EXPECT_EQ(The("It").LocalPosition().y, -60);
  EXPECT_EQ(told, "hidden");
}

TEST_F(Tweens, OnlyThoseInGameTimeStopInAPause) {
  Show(R"({"name": "Real", "Sprite": {}, "Tween": {"to": {"fill": 0}}},
          {"name": "Game", "Sprite": {}, "Tween": {"to": {"fill": 0}, "gameTime": true}})");
  // Stops game time only; the frames below still advance real time.
  Time::SetScale(0);
  The<Tween>("Real").Restart();
  The<Tween>("Game").Restart();
  RunSeconds(1);
  EXPECT_EQ(The<Sprite>("Real").fill, 0);
  EXPECT_EQ(The<Sprite>("Game").fill, 1);
}

TEST_F(Tweens, ReturnByThemselvesUnlessRestarted) {
  Show(R"({"name": "Toast", "Tween": {"from": {"scale": 0}, "returnAfter": 1}})");
  for (int toast = 0; toast < 2; ++toast) {
    // Restarting begins the wait anew. Two seconds after the first start the toast still stands,
    // and it is gone 0.6 seconds later.
    The<Tween>("Toast").Restart();
    RunSeconds(1);
    EXPECT_EQ(The("Toast").LocalScale().x, 1);
  }
  RunSeconds(0.6);
  EXPECT_FALSE(probe::IsShown(The("Toast")));
}

using Probe = UiTest;

TEST_F(Probe, FindsVisibleWidgetsByPath) {
  // The longer delimiter is needed because Row(Clone) is followed by a quote, which would end a
  // plain raw string.
  Show(R"json({"name": "Row", "active": false}, {"name": "Row", "Rect": {"alpha": 0}},
          {"name": "Row(Clone)", "children": [{"name": "Text", "Label": "one"}]},
          {"name": "Page", "children": [{"name": "Row", "children": [{"name": "Text", "Label": "[00FF00]two"}]}]})json");
  EXPECT_EQ(probe::Text(probe::Require("Row/Text")), "one");
  // Numbers start at 1 and count only visible matches at any depth. The inactive and the
  // transparent Row don't count, so the clone is the first and the one in Page the second.
  EXPECT_EQ(probe::Text(probe::Require("Row#2/Text")), "two");
  EXPECT_EQ(probe::Text(probe::Require("Row", The("Page"))), "two");
  for (const char* path : {"Row#3", "Row#0", "Row#", "Text/Row"}) EXPECT_FALSE(probe::Find(path)) << path;
}

TEST_F(Probe, SaysWhyAWidgetCannotBeTapped) {
  Show(R"({"name": "Hidden", "active": false}, {"name": "Away", "Rect": "left -90 size 100"},
          {"name": "Front", "Panel": {"depth": 1}, "Control": {}}, {"name": "Behind", "Button": {}})");
  // Behind fills the screen, but so does Front, whose panel is one level higher and takes the
  // pointer.
  for (const auto& [name, reason] :
       {std::pair("Hidden", "hidden"), {"Away", "off screen"}, {"Behind", "covered"}}) {
    const SceneObject& object = The(name);
    EXPECT_THAT([&] { probe::TapPoint(object); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

TEST_F(Probe, AuditsWhatIsShown) {
  ShowGallery();
  EXPECT_THAT(probe::Audit(*root), testing::IsEmpty());

  Show(R"({"name": "Cut", "Rect": "left 0 top 0 size 60x40", "Label": "Far too long"},
          {"name": "One", "Rect": "size fit", "Label": "One"}, {"name": "Two", "Rect": "size fit", "Label": "Two"},
          {"name": "Edge", "Rect": "right -20 size fit", "Label": "Edge"},
          {"name": "Tiny", "Rect": "left 0 bottom 0 size 40", "Button": {}},
          {"name": "Big", "Rect": "left 20 bottom 0 size 90", "Button": {}})");
  // Of two widgets that overlap, the later one is reported: Two lies on One in the centre, and
  // Big, starting at 20, covers half of Tiny's 40.
  EXPECT_THAT(probe::Audit(*root), ElementsAre(HasSubstr("Cut cuts"), HasSubstr("Cut is too small"),
                                               HasSubstr("Two overlaps"), HasSubstr("Edge is clipped"),
                                               HasSubstr("Tiny is too small"), HasSubstr("Big overlaps")));
}

}  // namespace
}  // namespace velmo
