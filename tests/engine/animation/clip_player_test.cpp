/*
 * Plays clips that write component fields and raise events, and reads the results from a
 * Collider's radius and from a listener on the player's own object. The clips are JSON resources
 * written by the fixture. They advance with the frames or, when played with 0, by calls to
 * Advance.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EventListener : public Component {
 public:
  std::vector<std::string> heard;

 private:
  void OnMessage(std::string_view, const std::any& text) override {
    heard.push_back(std::any_cast<std::string>(text));
  }
};

class ClipPlayerTest : public EngineTest {
 protected:
  ClipPlayerTest() : EngineTest(Store::Own) {
    // The later event is listed first, yet the tests hear them in order of time.
    WriteResource("Grow.json", R"({
      "tracks": [{"object": "Right", "component": "Collider", "field": "radius", "keys": [[0, 1], [1, 3]]}],
      "events": [{"time": 1, "text": "end"}, {"time": 0, "text": "start"}]})");
    // The girth track earns a warning, and the other one still plays.
    WriteResource("Shrink.json", R"({"fadeIn": 1, "length": 2, "tracks": [
      {"component": "Collider", "field": "girth", "keys": [[0, 0]]},
      {"object": "Right", "component": "Collider", "field": "radius", "keys": [[0, 0]]}]})");
    SceneObject& object = Build(R"({"ClipPlayer": {"clips": ["Grow", "Shrink"]},
      "children": [{"name": "Left", "Collider": {}}, {"name": "Right", "Collider": {}}]})");
    player = object.Get<ClipPlayer>();
    listener = object.Add<EventListener>();
  }

  float Radius(std::string_view of) const {
    // Left and Right are built with a Collider and nothing else, so it is component 0.
    return *FieldList(*player->Object().Require(of).Components()[0]).Find<float>("radius");
  }

  Handle<ClipPlayer> player;
  Handle<EventListener> listener;
};

TEST_F(ClipPlayerTest, PlaysAFieldToItsEndAndFadesIntoTheNextClip) {
  player->Play("Grow");
  RunSeconds(0.5);
  EXPECT_NEAR(Radius("Right"), 2, 0.06f);
  EXPECT_EQ(Radius("Left"), 0.1f);
  RunSeconds(1);
  EXPECT_EQ(Radius("Right"), 3);
  EXPECT_FALSE(player->IsPlaying("Grow"));
  EXPECT_THAT(listener->heard, ElementsAre("start", "end"));

  player->Play("Shrink");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Collider.girth")));
  RunSeconds(0.5);
  // Halfway through the fade of one second, 3 and 0 mix to 1.5.
  EXPECT_NEAR(Radius("Right"), 1.5f, 0.1f);
  // The target goes while the clip still runs, and the next frames must cope with that.
  player->Object().Require("Right").Destroy();
  RunFrames(2);
}

TEST_F(ClipPlayerTest, ALoopDrivenByHandRaisesEachEventOnceARound) {
  player->wrapMode = WrapMode::Loop;
  player->Play("Grow", 0);
  RunSeconds(2);
  EXPECT_THAT(listener->heard, ElementsAre());
  // The steps end at 0.75, 1.5 and 2.25, so the loop wraps twice, each time with end before start.
  // Until the first step not even start is heard.
  for (int step = 0; step < 3; ++step) player->Advance(0.75f);
  EXPECT_THAT(listener->heard, ElementsAre("start", "end", "start", "end", "start"));

  // Even in a loop, posing at 1 shows the last key and does not wrap to the first.
  player->Pose("Grow", 1);
  EXPECT_EQ(Radius("Right"), 3);
  EXPECT_TRUE(player->IsPlaying("Grow"));
}

}  // namespace
}  // namespace velmo
