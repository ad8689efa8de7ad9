/*
 * Checks that the shipped coach model holds what the code looks up by name: bones, head meshes,
 * touch tags and the parents of exercise props. Each test starts from a coach already dressed in
 * one costume, and walks the scene tree below the character or its head. The name tables at the
 * top are the contract with the model, so a name that the code starts to look for belongs there
 * too. The last test turns from names to the colliders that the skirt and hair springs react to.
 */
#include "character/shipped_coach.h"
#include "core/global_define.h"
#include "data/config/sport.h"
#include "engine/animation/spring_bone.h"
#include "engine/animation/spring_collider.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/collider.h"

namespace velmo {
namespace {

using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// What the assembly, the shaping and the touch regions look for on the skeleton, besides the skirt chains.
constexpr std::string_view kSkeletonBones[] = {
    "cf_j_root",        "cf_s_head",        "cf_d_bust00",      "cf_j_waist01",   "cf_j_waist02",
    "cf_j_leg01_R",     "cf_j_leg01_L",     "cf_n_height",      "cf_j_head",      "cf_d_bust01_L",
    "cf_d_bust01_R",    "cf_d_bust02_L",    "cf_d_bust02_R",    "cf_d_bust03_L",  "cf_d_bust03_R",
    "cf_s_siri_L",      "cf_s_siri_R",      "cf_s_waist01",     "cf_s_waist02",   "cf_s_spine01",
    "cf_s_spine02",     "cf_s_spine03",     "cf_s_neck",        "cf_s_arm01_L",   "cf_s_arm02_L",
    "cf_s_arm03_L",     "cf_s_arm01_R",     "cf_s_arm02_R",     "cf_s_arm03_R",   "cf_s_forearm01_L",
    "cf_s_forearm02_L", "cf_s_forearm01_R", "cf_s_forearm02_R", "cf_s_hand_L",    "cf_s_hand_R",
    "cf_s_wrist_L",     "cf_s_wrist_R",     "cf_s_thigh01_L",   "cf_s_thigh02_L", "cf_s_thigh03_L",
    "cf_s_thigh01_R",   "cf_s_thigh02_R",   "cf_s_thigh03_R",   "cf_s_leg01_L",   "cf_s_leg02_L",
    "cf_s_leg03_L",     "cf_s_leg01_R",     "cf_s_leg02_R",     "cf_s_leg03_R",   "cf_hit_bust02_L",
    "cf_hit_bust02_R",  "cf_hit_waist_L",   "cf_hit_waist02"};

// What the face's shaping and the hair look for on the head.
constexpr std::string_view kHeadBones[] = {
    "cf_J_FaceBase",   "cf_J_FaceLow_tz",   "cf_J_FaceLow_sx",   "cf_J_CheekUpBase",  "cf_J_Chin_Base",
    "cf_J_Chin_s",     "cf_J_ChinTip_Base", "cf_J_ChinLow",      "cf_J_MouthBase_rx", "cf_J_MouthMove",
    "cf_J_FaceUp_tz",  "cf_J_EarBase_ry_L", "cf_J_EarBase_ry_R", "cf_J_EarLow_L",     "cf_J_EarLow_R",
    "cf_J_EarUp_L",    "cf_J_EarUp_R",      "cf_J_FaceUp_ty",    "cf_J_Eye_rz_L",     "cf_J_Eye_rz_R",
    "cf_J_Eye01_s_L",  "cf_J_Eye01_s_R",    "cf_J_Eye02_s_L",    "cf_J_Eye02_s_R",    "cf_J_Eye03_s_L",
    "cf_J_Eye03_s_R",  "cf_J_Eye04_s_L",    "cf_J_Eye04_s_R",    "cf_J_Eye05_s_L",    "cf_J_Eye05_s_R",
    "cf_J_Eye06_s_L",  "cf_J_Eye06_s_R",    "cf_J_Eye07_s_L",    "cf_J_Eye07_s_R",    "cf_J_Eye08_s_L",
    "cf_J_Eye08_s_R",  "cf_J_CheekUp2_L",   "cf_J_CheekUp2_R",   "cf_J_Mayu_ty",      "cf_J_Mayumoto_L",
    "cf_J_Mayumoto_R", "cf_J_MayuMid_s_L",  "cf_J_MayuMid_s_R",  "cf_J_MayuTip_s_L",  "cf_J_MayuTip_s_R",
    "cf_J_NoseBase",   "cf_J_NoseBase_rx",  "cf_J_NoseBridge_rx"};

// Those of the assembly's materials and of the expression controls.
constexpr std::string_view kHeadMeshes[] = {
    "cf_O_face",     "cf_Ohitomi_L02",   "cf_Ohitomi_R02", "cf_Ohitomi_L",  "cf_Ohitomi_R",
    "cf_O_eyeline",  "cf_O_eyeline_low", "cf_O_mayuge",    "cf_O_noseline", "cf_O_namida_L",
    "cf_O_namida_M", "cf_O_namida_S",    "cf_O_canine",    "cf_O_tooth",    "o_tang"};

// The arms are told apart by side, while both legs share one tag. Each tag must sit on at least
// one collider of the coach.
constexpr std::string_view kTouchTags[] = {"head",    "face",     "bust", "abdomen", "crotch",
                                           "leftArm", "rightArm", "leg",  "body"};

// Returns the names that are not found below the root, in the order asked. Compared with an empty
// list, a failure then prints all the absent bones at once, where a plain yes or no would hide
// which they were.
std::vector<std::string> Missing(const SceneObject& root, std::span<const std::string_view> names) {
  std::vector<std::string> missing;
  for (const std::string_view name : names) {
    if (!root.Find(name)) missing.emplace_back(name);
  }
  return missing;
}

class CoachModel : public ShippedCoach {
 protected:
  // Dressing here, after the base class has set up the scene, gives every test a built character,
  // since the scene alone comes undressed.
  CoachModel() { Dress("Anna_1"); }
};

TEST_F(CoachModel, TheSkeletonHasEveryBoneThatIsLookedForAndShapesWithoutAWarning) {
  EXPECT_EQ(Character().name, GlobalDefine::kNew_DB_BaseName);
  EXPECT_THAT(Missing(Character(), kSkeletonBones), IsEmpty());
  EXPECT_THAT(Missing(Head(), kHeadBones), IsEmpty());
  std::vector<std::string> skirt;
  // Eight chains of three joints make 24 names, from "cf_j_sk_00_00" to "cf_j_sk_07_02". The
  // single digit after the fixed 0 is enough for up to ten chains.
  for (int chain = 0; chain < 8; ++chain) {
    for (int joint = 0; joint < 3; ++joint) skirt.push_back(fmt::format("cf_j_sk_0{}_0{}", chain, joint));
  }
  // The views point into the strings of the skirt list, so they are made only once it is full. Had
  // it grown afterwards, its strings could have moved and left the views dangling.
  EXPECT_THAT(Missing(Character(), std::vector<std::string_view>(skirt.begin(), skirt.end())), IsEmpty());
  // The costume was built and shaped in the fixture's constructor, so this comes after the whole
  // of that work.
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// Goes through the whole sport table, so a new exercise with a misspelt bone fails here by its
// clip name and not first when it is played.
TEST_F(CoachModel, EveryExercisePutsItsPropsOnBonesThatExist) {
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    for (const std::string* parent :
         {&sport.phoneParent, &sport.leftDumbbellParent, &sport.rightDumbbellParent, &sport.chairParent,
          &sport.longStoolParent, &sport.roundStoolParent}) {
      // An empty name stands for no parent, which is allowed; only a name that is given has to be
      // found on the character.
      if (!parent->empty()) {
        EXPECT_TRUE(Character().Find(*parent)) << sport.clipName << " needs " << *parent;
      }
    }
  }
  // The bones alone are not enough: the coach must also hold the six props that would hang on
  // them.
  for (const Handle<SceneObject>& prop : {Coach().phone, Coach().leftDumbbell, Coach().rightDumbbell,
                                          Coach().chair, Coach().longStool, Coach().roundStool})
    EXPECT_TRUE(prop);
}

TEST_F(CoachModel, TheHeadHasItsMeshesAndItsVoice) {
  std::vector<std::string> meshes;
  for (const Handle<SkinnedMeshRenderer>& mesh : Head().GetAllBelow<SkinnedMeshRenderer>())
    meshes.push_back(mesh->Object().name);
  // A superset is asked for, so the head may carry further meshes, but none of those listed may be
  // absent or renamed.
  EXPECT_THAT(meshes, IsSupersetOf(std::vector<std::string>(std::begin(kHeadMeshes), std::end(kHeadMeshes))));
  EXPECT_TRUE(Head().Get<AudioSource>());
}

TEST_F(CoachModel, EveryRegionCanBeTouchedAndTheSkirtAndHairKeepClearOfTheBody) {
  std::vector<std::string> tags;
  // Tags are gathered with repeats, as several colliders may share a region; the check below asks
  // only that each tag occurs.
  for (const Handle<Collider>& collider : Character().GetAllBelow<Collider>())
    tags.push_back(collider->Object().tag);
  for (const std::string_view tag : kTouchTags) EXPECT_THAT(tags, Contains(std::string(tag)));

  const std::vector<Handle<SpringBone>> rootSprings = Character().Require("cf_j_root").GetAll<SpringBone>();
  // This has to stop the test when it fails, because the next line takes the first element of the
  // list.
  ASSERT_THAT(rootSprings, Not(IsEmpty()));
  const SpringBone& skirt = *rootSprings.front();
  // Eight is also the number of skirt chains checked above; more exclusions are allowed, fewer are
  // not.
  EXPECT_THAT(skirt.exclusions.size(), Ge(8u));
  // The colliders are held by a common base, so the cast finds out whether one of them is a plane.
  // A null result just means another shape.
  EXPECT_TRUE(std::ranges::any_of(*skirt.colliders, [](auto collider) {
    return dynamic_cast<SpringPlane*>(collider.Get()) != nullptr;
  })) << "the skirt would sink through the floor";

  const SceneObject& hairSocket = Character().Require("cf_J_FaceUp_ty");
  for (const Handle<SpringBone>& hair : hairSocket.GetAllBelow<SpringBone>()) {
    // This holds for each spring bone in the hair, and the object's name in the message tells
    // which strand has too few colliders.
    EXPECT_THAT(hair->colliders->size(), Ge(4u)) << hair->Object().name;
  }
}

}  // namespace
}  // namespace velmo
