/*
 * Follows the coach through builders, exercises and idling, and checks the costume, voice and
 * props after each step. The builders choose a costume from stored preferences, where state 0
 * means without the outer layer and gives a name ending in _no. Starting a clip may then change
 * that layer for a while without ending the coach's speech. Props are attached to bones for an
 * exercise and put away when the coach idles.
 */
#include "character/assembly/character_manager.h"

#include "character/assembly/change_clothes_generate.h"
#include "character/shipped_coach.h"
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

TEST_F(ShippedCoach, TheBuildersWearTheOuterLayerAsStoredAndExercisesTakeItOff) {
  PlayerUtility::SetInt("Clothes1State", 0);
  Coach().GenerateFrontCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1_no");
  PlayerUtility::SetInt("Clothes1State", 1);
  Coach().GenerateFrontCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1");
  Coach().GenerateNewTrainCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");

  constexpr int kPushUp = 11;
  constexpr int kMarch = 1;
  constexpr int kSquat = 8;  // the outer layer would bunch between the legs
  // Exercises that need the layer off alternate with clips that allow it, so the costume has to
  // change in both directions: off for PushUp and Squat, on again for March and Idle.
  Coach().PlaySportAnimator("PushUp", kPushUp);
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1_no");
  Coach().PlaySportAnimator("March", kMarch);
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");
  Coach().PlaySportAnimator("Squat", kSquat);
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1_no");
  Coach().PlayIdleAnimator("Idle");
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");
}

TEST_F(ShippedCoach, ACoachSwitchedInDuringAnExerciseWithoutTheOuterLayerTakesItOffToo) {
  constexpr int kPushUp = 11;
  Coach().GenerateNewTrainCoach();
  Coach().PlaySportAnimator("PushUp", kPushUp);
  Coach().GenerateNewTrainCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");
  // The same exercise is asked for again, but the coach has been rebuilt with the outer layer, so
  // the request must not be passed over as already done.
  Coach().PlaySportAnimator("PushUp", kPushUp);
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1_no");
}

TEST_F(ShippedCoach, ACostumeWithoutTheFileAskedForIsBuiltWithItsOuterLayer) {
  ConfigDataClothes::Edit(1).clothNoDressData.clear();
  ConfigDataClothes::Edit(1).clothDataTest.clear();
  PlayerUtility::SetInt("Clothes1State", 0);
  for (const auto build : {&CharacterManager::GenerateFrontCoach, &CharacterManager::GenerateTrainCoach}) {
    // Another costume goes on before each build, so LinYue_1 cannot be left over from the previous
    // round.
    Dress("Anna_1");
    (Coach().*build)();
    EXPECT_EQ(Coach().ccg->clothesName, "LinYue_1");
  }
  // The stored state follows what is really worn: the 0 asked for could not be met.
  EXPECT_EQ(PlayerUtility::GetInt("Clothes1State"), 1);

  ConfigDataClothes::Edit(19).clothNoDressData.clear();
  PlayerUtility::SetInt("Clothes19State", 0);
  Coach().GenerateNewTrainCoach();
  EXPECT_EQ(Coach().ccg->clothesName, "Sunny_1");
}

TEST_F(ShippedCoach, AChangeOfLayerLetsTheCoachFinishTheirSentenceAndAnotherCoachCutsIt) {
  constexpr int kPushUp = 11;
  Resources().Require<Template>("Prefabs/Scene/Sound")->Instantiate();
  Dress("LinYue_1");
  // The reference is used across the costume changes below, so it relies on the head outliving
  // them.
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

  // Up to here only the layer changed and the sentence went on; a different coach must not finish
  // it in the first one's voice.
  Dress("Anna_1");
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(ShippedCoach, PropsGoToTheHandsAndSeatsOfTheirExerciseAndAwayAfterIt) {
  constexpr int kShoulderPress = 15;
  Dress("Kai_1");
  Coach().PlaySportAnimator("ShoulderPress", kShoulderPress);
  RunFrames();
  EXPECT_EQ(Coach().CoachAnimator().CurrentState(), "ShoulderPress");
  EXPECT_TRUE(Coach().leftDumbbell->IsActive());
  EXPECT_EQ(Coach().leftDumbbell->Parent(), Coach().character->Find("cf_n_grip_L"));
  EXPECT_EQ(Coach().rightDumbbell->Parent(), Coach().character->Find("cf_n_grip_R"));
  EXPECT_EQ(Coach().roundStool->Parent(), Coach().character->Find("cf_n_floor"));
  // The press uses the round stool, so the other seat stays hidden.
  EXPECT_FALSE(Coach().chair->IsActive());

  Coach().PlayIdleAnimator("Idle");
  RunFrames();
  for (const Handle<SceneObject>& prop : {Coach().leftDumbbell, Coach().rightDumbbell, Coach().roundStool}) {
    EXPECT_FALSE(prop->IsActive()) << prop->name;
  }
  // The stool returns to the coach's own object, so it no longer hangs from a bone of the
  // skeleton.
  EXPECT_EQ(Coach().roundStool->Parent(), &Coach().Object());
}

}  // namespace
}  // namespace velmo
