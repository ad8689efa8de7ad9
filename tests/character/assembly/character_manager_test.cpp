#include "character/assembly/character_manager.h"

#include "character/assembly/change_clothes_generate.h"
#include "character/coach_test.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "data/config/clothes.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/template.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<const Mesh> MergedMesh(const SceneObject& coach) {
  return coach.GetBelow<SkinnedMeshRenderer>()->mesh;
}

std::vector<Handle<SceneObject>> Hair(const SceneObject& coach) {
  std::vector<Handle<SceneObject>> hair;
  for (const auto& child : coach.Require("cf_J_FaceUp_ty").Children()) {
    if (child->name.starts_with("Hair")) hair.emplace_back(child.get());
  }
  return hair;
}

TEST_F(CoachTest, EveryBoneSocketAndColliderThatThePagesNameIsOnTheCoach) {
  Dress("LinYue_1");
  for (const char* name :
       {"cf_j_root", "cf_s_head", "cf_J_FaceUp_ty", "cf_d_bust00", "cf_j_waist01", "cf_j_waist02",
        "cf_j_leg01_R", "cf_j_leg01_L", "cf_n_height", "cf_n_grip_L", "cf_n_grip_R", "cf_n_floor",
        "cf_hit_bust02_L", "cf_hit_bust02_R", "cf_hit_waist_L", "cf_hit_waist02"}) {
    EXPECT_TRUE(Coach().character->Find(name)) << name;
  }
  for (int chain = 0; chain < 8; ++chain)
    EXPECT_TRUE(Coach().character->Find(fmt::format("cf_j_sk_0{}_00", chain)));
  for (const char* mesh : {"cf_O_face", "cf_Ohitomi_L02", "cf_Ohitomi_R02", "cf_Ohitomi_L", "cf_Ohitomi_R",
                           "cf_O_eyeline", "cf_O_eyeline_low", "cf_O_mayuge"}) {
    EXPECT_TRUE(Coach().head->Find(mesh)) << mesh;
  }
  EXPECT_EQ(Coach().character->name, "Base_Tpose(Clone)");
  EXPECT_EQ(Coach().head->Parent(), Coach().character->Find("cf_s_head"));
}

// Shape and look-at live on the skeleton, so it must outlast a change of costume.
TEST_F(CoachTest, AnotherCostumeKeepsTheSkeletonAndHeadAndRenewsTheRest) {
  Dress("LinYue_1");
  const Handle<SceneObject> skeleton = Coach().character;
  const Handle<SceneObject> head = Coach().head;
  const std::weak_ptr<const Mesh> firstMesh = MergedMesh(*skeleton);
  const std::vector<Handle<SceneObject>> firstHair = Hair(*skeleton);
  ASSERT_EQ(firstHair.size(), 2);

  Dress("Anna_2");
  EXPECT_EQ(Coach().character, skeleton);
  EXPECT_EQ(Coach().head, head);
  EXPECT_EQ(Coach().ccg->clothesName, "Anna_2");
  EXPECT_TRUE(firstMesh.expired()) << "the merged mesh of the first costume is released";
  EXPECT_FALSE(firstHair[0] || firstHair[1]);
  EXPECT_EQ(Hair(*skeleton).size(), 2);
}

TEST_F(CoachTest, ACostumeWithoutADescriptionLeavesTheCoachAsTheyAre) {
  Dress("LinYue_1");
  const std::shared_ptr<const Mesh> mesh = MergedMesh(*Coach().character);
  Dress("Nobody_1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nobody_1")));
  EXPECT_EQ(MergedMesh(*Coach().character), mesh);
  EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1");
}

TEST_F(CoachTest, TheBuildersWearTheOuterLayerAsStoredAndExercisesTakeItOff) {
  PlayerUtility::SetInt("Clothes1State", 0);
  Coach().GenerateFrontCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1_no");
  PlayerUtility::SetInt("Clothes1State", 1);
  Coach().GenerateFrontCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1");
  Coach().GenerateNewTrainCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");

  constexpr int kPushUp = 11;
  constexpr int kSquat = 8;
  Coach().PlaySportAnimator("PushUp", kPushUp);
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1_no");
  Coach().PlaySportAnimator("Squat", kSquat);
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");
  Coach().PlayIdleAnimator("Idle");
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");
}

TEST_F(CoachTest, ACostumeWithoutTheFileAskedForIsBuiltWithItsOuterLayer) {
  ConfigDataClothes::Edit(1).clothNoDressData.clear();
  ConfigDataClothes::Edit(1).clothDataTest.clear();
  PlayerUtility::SetInt("Clothes1State", 0);
  for (const auto build : {&CharacterManager::GenerateFrontCoach, &CharacterManager::GenerateTrainCoach}) {
    Dress("Anna_1");
    (Coach().*build)();
    EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1");
  }
  EXPECT_EQ(PlayerUtility::GetInt("Clothes1State"), 1);

  ConfigDataClothes::Edit(19).clothNoDressData.clear();
  PlayerUtility::SetInt("Clothes19State", 0);
  Coach().GenerateNewTrainCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");
}

TEST_F(CoachTest, AChangeOfLayerLetsTheCoachFinishTheirSentenceAndAnotherCoachCutsIt) {
  constexpr int kPushUp = 11;
  Resources().Require<Template>("Prefabs/Scene/Sound")->Instantiate();
  Dress("LinYue_1");
  const AudioSource& voice = *Coach().head->Get<AudioSource>();
  PlayCv("CoachRole1/FinishTrain");
  RunFrames();
  ASSERT_TRUE(voice.IsPlaying());

  Coach().PlaySportAnimator("PushUp", kPushUp);
  RunFrames();
  EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1_no");
  EXPECT_TRUE(voice.IsPlaying());
  Coach().PlayIdleAnimator("Idle");
  RunFrames();
  EXPECT_TRUE(voice.IsPlaying());

  Dress("Anna_1");
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(CoachTest, PropsGoToTheHandsAndSeatsOfTheirExerciseAndAwayAfterIt) {
  constexpr int kShoulderPress = 15;
  Dress("Kai_1");
  Coach().PlaySportAnimator("ShoulderPress", kShoulderPress);
  RunFrames();
  EXPECT_EQ(Coach().CoachAnimator().CurrentState(), "ShoulderPress");
  EXPECT_TRUE(Coach().leftDumbbell->IsActive());
  EXPECT_EQ(Coach().leftDumbbell->Parent(), Coach().character->Find("cf_n_grip_L"));
  EXPECT_EQ(Coach().rightDumbbell->Parent(), Coach().character->Find("cf_n_grip_R"));
  EXPECT_EQ(Coach().roundStool->Parent(), Coach().character->Find("cf_n_floor"));
  EXPECT_FALSE(Coach().chair->IsActive());

  Coach().PlayIdleAnimator("Idle");
  RunFrames();
  for (const Handle<SceneObject>& prop : {Coach().leftDumbbell, Coach().rightDumbbell, Coach().roundStool}) {
    EXPECT_FALSE(prop->IsActive()) << prop->name;
  }
  EXPECT_EQ(Coach().roundStool->Parent(), &Coach().Object());
}

}  // namespace
}  // namespace velmo
