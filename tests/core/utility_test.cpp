/*
 * Runs the helper functions for text, scene objects, callbacks and cleanup, and compares the
 * results with hand-worked values. The text and shuffle checks need no scene. The others build
 * objects through the fixture, call a helper and then read the object's own state, so they also
 * show which neighbours a helper touches. Steps inside one test build on each other, as later
 * checks start from the state that earlier calls left.
 */
#include <set>

#include "core/player_utility.h"
#include "core/utility/lorvan_utility.h"
#include "core/utility/object_utility.h"
#include "core/utility/string_utility.h"
#include "core/utility/transform_utilty.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using UtilityTest = EngineTest;

TEST_F(UtilityTest, TextsAreFormattedAndSplit) {
  EXPECT_EQ(LorvanUtility::IntToTimeStr(59), "00:59");
  // Minutes do not roll over into hours: 6005 seconds are 100 minutes and 5 seconds.
  EXPECT_EQ(LorvanUtility::IntToTimeStr(6005), "100:05");
  EXPECT_THAT(StringUtility::TryParseStringList("a||b|"), ElementsAre("a", "b"));
  // A bad number stays in the list as 0, so later items keep their positions, while empty items
  // are dropped.
  EXPECT_THAT(StringUtility::TryParseFloatList("1.5|x| -2 |3y"), ElementsAre(1.5f, 0, -2, 0));
  EXPECT_EQ(GlobalDefine::kKeyTaskState(3, "20240503"), "TaskState3_20240503");
}

TEST_F(UtilityTest, ActivatingReachesTheAncestorsThatHideAnObject) {
  SceneObject& top = Build(R"({"active": false, "children": [
    {"name": "Middle", "children": [{"name": "Leaf", "active": false}]}]})");
  SceneObject& leaf = *LorvanUtility::FindChild(top, "Leaf");
  // Two steps up from Leaf pass Middle and reach top. Four steps run out of ancestors and give an
  // empty handle.
  EXPECT_EQ(LorvanUtility::FindParent(leaf, 2).Get(), &top);
  EXPECT_FALSE(LorvanUtility::FindParent(leaf, 4));
  // Both top and Leaf start inactive, so Leaf is active only if the call also switches on what is
  // above it. Switching off changes Leaf alone.
  TransformUtilty::SetActive(leaf, true);
  EXPECT_TRUE(leaf.IsActive());
  TransformUtilty::SetActive(leaf, false);
  EXPECT_TRUE(leaf.Parent()->IsActive());
}

TEST_F(UtilityTest, PosesAreEditedInEitherSpaceAndMappedToTheScreen) {
  using namespace TransformUtilty;
  SceneObject& child = Build(R"({"position": [1, 0, 5], "children": [{"name": "Child"}]})").Require("Child");
  // The last argument chooses local space. The child starts at its parent's place, (1, 0, 5), so a
  // world z of 8 becomes a local z of 8 - 5 = 3.
  Add(child, Part::Position, kY, 2, true);
  SetPosZ(child, 8, false);
  EXPECT_EQ(child.LocalPosition(), Vec3(0, 2, 3));

  const Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  const Vec2 pixel = ConvertLocalPosToScreen(child, camera, child.LocalPosition());
  EXPECT_LT(glm::distance(ConvertScreenPosToLocalPos(child, camera, pixel), Vec2(0, 2)), 1e-3);
  // Resetting in world space moves the child to the world origin, which its parent at (1, 0, 5)
  // sees as (-1, 0, -5).
  Reset(child, false);
  EXPECT_EQ(child.LocalPosition(), Vec3(-1, 0, -5));
}

TEST_F(UtilityTest, AShuffleReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three items have 3! = 6 orders. A fair shuffle misses a given one in 100 tries with a chance
  // of (5/6)^100, about one in 80 million.
  for (int i = 0; i < 100; ++i) orders.insert(LorvanUtility::RandomSortList<int>({1, 2, 3}));
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilityTest, AClearedCallbackRunsOnceAndMayStoreItsSuccessor) {
  std::vector<int> got;
  // The callback must be cleared before it runs, or clearing would wipe the successor it stores.
  // Value 1 installs the successor, 2 reaches it and clears it, and 3 finds nothing to call.
  std::function<void(int)> callBack = [&](int) { callBack = [&](int value) { got.push_back(value); }; };
  for (const int value : {1, 2, 3}) ObjectUtility::Safe_CallBack(callBack, value, true);
  EXPECT_THAT(got, ElementsAre(2));
}

TEST_F(UtilityTest, SafeHelpersPassOverWhatIsMissing) {
  using namespace ObjectUtility;
  SceneObject& shown = SceneObject::Create("Shown");
  Handle<SceneObject> held = shown;
  Safe_HideObj(held, true);
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_FALSE(held);
  // The handle was emptied by the first call, so this one must do nothing.
  Safe_HideObj(held);
  Safe_ActiveObj(shown);
  EXPECT_TRUE(shown.ActiveSelf());

  const Collider& collider = shown.Add<Collider>();
  Safe_EnableCollider(shown, false);
  EXPECT_FALSE(collider.Enabled());
  const MeshRenderer& renderer = shown.Add<MeshRenderer>();
  SetMaterialColor(shown.Get<MeshRenderer>(), Color(1, 0, 0, 1));
  EXPECT_EQ(renderer.properties.Vector("_TintColor"), Color(1, 0, 0, 1));

  std::map<std::string, Handle<SceneObject>> named{{"a", shown}};
  Safe_DestoryDic(named);
  // The lookup waits until frames have run, so the object need not vanish during the call itself.
  RunFrames();
  EXPECT_TRUE(named.empty());
  EXPECT_FALSE(SceneObject::FindInScene("Shown"));
  EXPECT_EQ(ValueToString(LogLevel::Error), "2");
}

}  // namespace
}  // namespace velmo
