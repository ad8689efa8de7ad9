/*
 * Checks the way of a body shape between its JSON file, the slider values and the scales of the
 * bones. Dressing a coach reads the file, and the modify components carry its values to the
 * skeleton; SaveJson goes the other way. Tests write their files before dressing, since that is
 * when they are read.
 */
#include "character/shaping/character_message.h"

#include "character/coach_test.h"
#include "character/shaping/modify_base.h"
#include "core/player_utility.h"
#include "engine/base/file.h"

namespace velmo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

float ScaleOf(const SceneObject& root, std::string_view bone) { return root.Require(bone).LocalScale().x; }

TEST_F(CoachTest, ASavedShapeIsOnTheCoachInTheFirstFrameZerosAndAll) {
  ReplaceFile(settings.dataFolder + "/LinYue.json",
              R"({"bodyData": {"Height": 0, "HeadSize": 100}, "headData": {"OverallWidth": 0}})");
  Dress("LinYue_1");
  // Zero is a real slider value, not a missing one: it must shrink the bone, here to 0.9444. A
  // head size of 100 gives 1.5, and 0 gives 0.5 in the last test.
  EXPECT_NEAR(ScaleOf(*Coach().character, "cf_n_height"), 0.9444f, 1e-4f);
  EXPECT_NEAR(ScaleOf(*Coach().character, "cf_s_head"), 1.5f, 1e-4f);
  EXPECT_NEAR(ScaleOf(*Coach().head, "cf_J_FaceBase"), 0.5f, 1e-4f);

  // Another coach on the same skeleton takes their own shape.
  Dress("Anna_1");
  RunFrames();
  EXPECT_NE(ScaleOf(*Coach().character, "cf_n_height"), 0.9444f);
}

TEST_F(CoachTest, ThePlayersShapeIsSavedWholeAndReadInPlaceOfTheCoachsOwn) {
  Dress("LinYue_1");
  CharacterMessage& shape = *Coach().character->Get<CharacterMessage>();
  shape.characterName = "LinYue_make";
  shape.modifyBodyInstance->values["Height"] = 7;
  shape.modifyHeadInstance->values["OverallWidth"] = 93;
  shape.SaveJson();
  EXPECT_THAT(ReadFile(settings.dataFolder + "/LinYue_make.json").value(),
              AllOf(HasSubstr(R"("Height": 7)"), HasSubstr(R"("OverallWidth": 93)")));

  PlayerUtility::SetInt("UseDefaultOrMakeLinYue", 1);
  // Anna's own shape replaces the values in memory, so the 7 found below must have come from the
  // saved file.
  Dress("Anna_1");
  Dress("LinYue_2");
  EXPECT_EQ(shape.characterName, "LinYue_make");
  EXPECT_EQ(shape.modifyBodyInstance->values["Height"], 7);
  EXPECT_EQ(ReadFile(settings.dataFolder + "/LinYue.json"),
            ReadFile(settings.packagedFolder + "/LinYue.json"))
      << "the coach's own shape is left alone";
}

TEST_F(CoachTest, ABrokenShapeFileIsNamedAndChangesNothing) {
  Dress("LinYue_1");
  const int height = Coach().character->Get<ModifyBody>()->values["Height"];
  ReplaceFile(settings.dataFolder + "/LinYue.json", R"({"bodyData": {"Height": )");
  // The other outfit makes the coach's file be read again, now cut off in the middle. One error is
  // expected, and the height from the first reading must stay.
  Dress("LinYue_2");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LinYue.json")));
  EXPECT_EQ(Coach().character->Get<ModifyBody>()->values["Height"], height);
}

// An older or a hand-made skeleton may lack what the sliders move.
TEST_F(CoachTest, ABoneThatTheSkeletonLacksIsReportedOnceAndPassedOver) {
  SceneObject& bare = Build(R"({"name": "Bare", "ModifyBody": {}, "children": [{"name": "cf_s_head"}]})");
  RunFrames();
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_THAT(warnings, Contains(HasSubstr("\"cf_n_height\"")));
  EXPECT_THAT(warnings, Not(Contains(HasSubstr("\"cf_s_head\""))));

  ModifyBody& body = *bare.Get<ModifyBody>();
  body.values["Height"] = 100;
  body.values["HeadSize"] = 0;
  RunFrames(3);
  // The height slider has moved but its bone is still missing, and that must not be reported a
  // second time.
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  // The head still follows its slider, so the missing bone does not stop the others.
  EXPECT_NEAR(ScaleOf(bare, "cf_s_head"), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace velmo
