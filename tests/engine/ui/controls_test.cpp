/*
 * Drives the interactive widgets with simulated pointers, keys, wheel and text, and checks what
 * they tell their listeners and how they look afterwards. Most tests use the gallery screen that
 * the fixture shows; the two about cut text replace it with a small list of their own. Input is
 * posted to the host and frames are run before the next line looks at the result. Positions count
 * in pixels from the bottom left.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "ui_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Controls : public UiTest {
 protected:
  Controls() { ShowGallery(); }

  // Throws if the widget can't be tapped, for instance while it is scrolled out of view.
  Vec2 CenterOf(std::string_view name) { return probe::TapPoint(The(name)); }
  void Press(Key key, bool control = false, bool shift = false) {
    Send(KeyEvent{.key = key, .shift = shift, .control = control});
  }
};

TEST_F(Controls, AClickIsAPressAndAReleaseOnTheSameLiveControl) {
  int clicks = 0;
  Button& start = The<Button>("StartBtn");
  start.onClick = [&] { ++clicks; };
  const Vec2 on = CenterOf("StartBtn");
  const Vec2 off(960, 700);

  // Pressed on the button but released elsewhere, then the other way round: neither is a click.
  Drag(on, off);
  Drag(off, on);
  EXPECT_EQ(clicks, 0);
  // A move of 40 that ends on the same button still counts, as the first click.
  Drag(on, on + Vec2(40, 0));
  // Two pointers hold the button at once; together they add one click, not two.
  Point(Down, on, 0);
  Point(Down, on, 1);
  Point(Up, on, 1);
  Point(Up, on, 0);
  EXPECT_EQ(clicks, 2);

  Point(Down, on);
  // Going inactive ends the press, so the release that follows finds nothing to click.
  start.Object().SetActive(false);
  Point(Up, on);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(start.IsPressed());
}

TEST_F(Controls, AListenerMayClearItselfThrowOrDestroyItsObject) {
  Button& start = The<Button>("StartBtn");
  start.onClick = [&start, reason = std::string(100, '!')] {
    // This replaces the function that is running. Its captures are still read on the next line, so
    // they must outlive the call; the string is long enough to need memory of its own.
    start.onClick = nullptr;
    Fail("broken{}", reason);
  };
  Tap("StartBtn");
  // The listener has removed itself, so the second tap adds no second error.
  Tap("StartBtn");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StartBtn: broken!")));

  // The object is gone from the first event of the drag on, and the moves and the release must
  // cope with that.
  start.onPress = [&](bool) { start.Object().Destroy(); };
  Drag(CenterOf("StartBtn"), {0, 0});
  EXPECT_FALSE(root->Find("StartBtn"));
}

TEST_F(Controls, ADragAreaGetsEveryPixelAndKeepsThePointer) {
  Vec2 total(0);
  The<Control>("Chart").onDrag = [&](Vec2 delta) { total += delta; };
  const Vec2 start = CenterOf("Chart");
  Point(Down, start);
  Point(Move, start + Vec2(5, 0));
  // The moves are 5 and then 295 wide and add up to 300, so no pixels are lost to a threshold
  // before the drag begins.
  Point(Move, start + Vec2(300, 20));
  EXPECT_EQ(total, Vec2(300, 20));
  EXPECT_TRUE(Ui().HasPointer());
  Point(Up, start + Vec2(300, 20));
  EXPECT_FALSE(Ui().HasPointer());
}

TEST_F(Controls, TogglesSwitchBeforeTheirClickListenerAndRadiosExcludeEachOther) {
  Toggle& face = The<Toggle>("FaceTab");
  std::vector<bool> seen;
  face.onClick = [&] { seen.push_back(face.IsOn()); };
  The<Toggle>("Agree").onChange = [&](bool on) { seen.push_back(on); };
  for (const char* name : {"FaceTab", "FaceTab", "Agree"}) Tap(name);

  // FaceTab is already on when its click listener runs, and a second tap leaves a radio on. Agree
  // was on before, so its tap reports false.
  EXPECT_THAT(seen, ElementsAre(true, true, false));
  EXPECT_TRUE(probe::Find("FaceTab/Mark"));
  EXPECT_FALSE(probe::Find("BodyTab/Mark"));
  EXPECT_TRUE(The<Toggle>("First").IsOn());
  // A copy placed beside a radio that is on comes up off, or two of the group would be on.
  EXPECT_FALSE(face.Object().Instantiate(face.Object().Parent()).Get<Toggle>()->IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerInItsDirection) {
  Slider& slider = The<Slider>("Slider");
  // Lies outside the slider's range, so a listener that is never called shows up.
  float told = -1;
  slider.onChange = [&](float value) { told = value; };
  Tap("Slider");
  EXPECT_NEAR(told, 0.5, 0.01);
  Drag(CenterOf("Slider"), {1919, 700});
  EXPECT_EQ(told, 1);
  EXPECT_EQ(BoxOf("Thumb")[0] + 20, BoxOf("Track")[0] + BoxOf("Track")[2]);

  // Now the value grows to the left, and the same drag to the right ends at 0 instead of 1.
  slider.bar->direction = FillDirection::Left;
  Drag(CenterOf("Slider"), {1919, 700});
  EXPECT_EQ(told, 0);
}

TEST_F(Controls, AScrollViewTakesOverDragsGlidesAndStopsAtItsEnds) {
  ScrollView& list = The<ScrollView>("List");
  // Five rows of 150, four gaps of 16 and 10 more make 824; what the view can't show of that is
  // the furthest offset.
  const float end = 5 * 150 + 4 * 16 + 10 - BoxOf("List")[3];
  const Vec2 second = CenterOf("Second");
  Drag(second, second + Vec2(0, 40));
  RunSeconds(1);
  EXPECT_NEAR(list.Offset(), 40, 1);
  EXPECT_FALSE(The<Toggle>("Second").IsOn());

  // With no rest before the release the list keeps its speed. The pointer brings it from 40 to
  // about 80, and only the glide takes it past 100.
  Drag(second, second + Vec2(0, 40), 0);
  RunSeconds(1);
  EXPECT_GT(list.Offset(), 100);
  EXPECT_LT(list.Offset(), end);

  Send(WheelEvent{{0, 9}});
  RunSeconds(1);
  EXPECT_EQ(list.Offset(), 0);
  EXPECT_THROW(CenterOf("Fifth"), Error);
  list.ScrollTo(The("Fifth"));
  EXPECT_EQ(list.Offset(), end);
  Tap("Fifth");
  EXPECT_TRUE(The<Toggle>("Fifth").IsOn());

  // With a row and its gap gone the content is 166 shorter, and the old offset would lie beyond
  // its end.
  The("First").SetActive(false);
  Ui().Arrange();
  EXPECT_EQ(list.Offset(), 0);
}

// A window of 300 over a card of 200 and a label with lines of 39 from there down.
TEST_F(Controls, AScrollViewAtRestCutsBetweenLinesOfText) {
  Show(R"({"name": "List", "Rect": "left 0 bottom 0 size 600x300", "ScrollView": {}, "children": [{
    "Table": {}, "children": [
      {"name": "Card", "Rect": "height 200", "Sprite": "card"},
      {"name": "Text", "Label": {"size": 30, "text": "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine"}}
    ]}]})");
  const auto clip = [&](std::string_view name) { return The<Widget>(name).Where().clip; };
  Ui().Arrange();
  // The card leaves 100 for the text. Two lines take 78 and a third would need 117, so the clip
  // ends at 22.
  EXPECT_NEAR(clip("Text").min.y, 100 - 2 * 39, 0.01);
  EXPECT_NEAR(clip("Text").max.y, 300, 0.01);
  EXPECT_TRUE(The<Widget>("Card").Where().IsShown());

  ScrollView& list = The<ScrollView>("List");
  list.ScrollTo(100);
  Ui().Arrange();
  EXPECT_TRUE(The<Widget>("Card").Where().IsShown());  // a card cut in part shows that there is more
  EXPECT_NEAR(clip("Card").max.y, 300, 0.01);
  // Scrolled by 100, the text begins at 200. Five lines take 195 and end at 5; a sixth would pass
  // the bottom.
  EXPECT_NEAR(clip("Text").min.y, 200 - 5 * 39, 0.01);

  Point(Down, {300, 150});  // held, it cuts where it must
  Ui().Arrange();
  EXPECT_NEAR(clip("Text").min.y, 0, 0.01);
  Point(Up, {300, 150});
}

// A heading of 60 over a label whose first line the bottom edge cuts.
TEST_F(Controls, AScrollViewAtRestTakesAlongAHeadingThatWouldBeLeftAlone) {
  Show(R"({"name": "List", "Rect": "left 0 bottom 0 size 600x300", "ScrollView": {}, "children": [{
    "Table": {}, "children": [
      {"name": "Card", "Rect": "height 200", "Sprite": "card"},
      {"name": "Heading", "Rect": "height 60", "Label": {"text": "Training"}},
      {"name": "Next", "Label": {"size": 40, "text": "one\ntwo\nthree"}}
    ]}]})");
  Ui().Arrange();
  // Card and heading take 260 of the 300, and the 40 left can't hold a line of 52 (size 40 times
  // 1.3). The label goes, and its heading with it.
  EXPECT_TRUE(The<Widget>("Card").Where().IsShown());
  EXPECT_FALSE(The<Widget>("Heading").Where().IsShown());
  EXPECT_FALSE(The<Widget>("Next").Where().IsShown());
}

TEST_F(Controls, ALabelKnowsTheLinkUnderThePointer) {
  Label& label = The<Label>("Links");
  Ui().Arrange();
  const Box text = label.TextBox();
  std::vector<std::string> links;
  The<Control>("Links").onClick = [&] { links.push_back(label.LinkAt(Ui().PointerPosition())); };
  // Taps 8 above the text, so a link also answers a little outside its letters. The first tap
  // meets no link and gives an empty string.
  for (const float share : {0.1f, 0.5f, 0.9f}) TapAt({text.min.x + share * text.Size().x, text.max.y + 8});
  EXPECT_THAT(links, ElementsAre("", "ys", "yh"));
}

TEST_F(Controls, ATextInputEditsWholeCharacters) {
  TextInput& input = The<TextInput>("Name");
  Send(TextEvent{"unheard"});
  Tap("Name");
  EXPECT_TRUE(host.takingText);
  Send(TextEvent{"a林悦b"});
  EXPECT_FALSE(probe::Find("Name/Placeholder"));
  // The caret steps over b, and Backspace then removes all three UTF-8 bytes of the character
  // before it.
  Press(Key::Left);
  Press(Key::Backspace);
  EXPECT_EQ(input.Text(), "a林b");

  // Selects from the caret, which stands before b, back to the start; the cut leaves b alone.
  Press(Key::Home, false, true);
  Press(Key::X, true);
  EXPECT_EQ(host.clipboard, "a林");
  host.clipboard = "one\r\ntwo" + std::string(1000, '.');
  Press(Key::V, true);
  // Line breaks are dropped and the paste is shortened to fit: 6 letters, 249 dots and the b make
  // 256 characters.
  EXPECT_EQ(input.Text(), "onetwo" + std::string(249, '.') + "b");

  input.SetText("selected");
  Drag(CenterOf("Name"), CenterOf("Name") - Vec2(400, 0));
  Press(Key::Delete);
  EXPECT_EQ(input.Text(), "");
  Press(Key::Enter);
  EXPECT_FALSE(host.takingText);
}

TEST_F(Controls, AnInputMethodsTextCountsOnlyOnceItIsFinished) {
  TextInput& input = The<TextInput>("Name");
  Tap("Name");
  Send(TextEvent{"x"});
  // The flag marks text that the input method is still composing. Each such event replaces the one
  // before.
  Send(TextEvent{"lin", true});
  // While text is being composed this key belongs to the input method, so the finished x must
  // survive it.
  Press(Key::Backspace);
  Send(TextEvent{"li", true});
  EXPECT_EQ(input.ShownText(), "xli");
  EXPECT_EQ(input.Text(), "x");
  Send(TextEvent{"李"});
  EXPECT_EQ(input.ShownText(), "x李");
}

TEST_F(Controls, APasswordIsNeitherShownNorCopied) {
  Tap("Name");
  Press(Key::Tab);
  Send(TextEvent{"密码1"});
  Press(Key::A, true);
  Press(Key::C, true);
  // One star for each character, not for each byte.
  EXPECT_EQ(probe::Text(The("Password")), "***");
  EXPECT_EQ(host.clipboard, "");

  The<TextInput>("Password").password = false;
  EXPECT_EQ(probe::Text(The("Password")), "密码1");
  // Hiding a parent takes the focus away, and the host stops taking text.
  The("Form").SetActive(false);
  EXPECT_FALSE(host.takingText);
}

}  // namespace
}  // namespace velmo
