/*
 * Dresses a coach from costume descriptions and checks what is replaced and what survives. A
 * costume on the same skeleton swaps the merged mesh, hair and accessories in place; one on
 * another skeleton rebuilds the character while head and props move across. The tests take handles
 * before a change and look at them afterwards, since a handle to a destroyed object turns null.
 * Other tests cover a missing description, a costume that has no variant without its outer layer,
 * and saving a costume back to its file.
 */
#include "character/assembly/change_clothes_generate.h"

#include "character/face/head_cortrol.h"
#include "character/shaping/character_message.h"
#include "character/shipped_coach.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "core/preference_keys.h"
#include "data/config/clothes.h"
#include "data/config/clothes_json_data.h"
#include "engine/animation/spring_bone.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace velmo {
namespace {

using namespace GlobalDefine;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kBicepsCurl = 14;  // with a dumbbell in each hand

// Anna's second costume, with two accessories: one that swings by itself and one that goes by the
// skeleton's first spring bone.
constexpr char kWithAccessories[] = R"({
  "elementList": "Anna_2_CrewSocks|Anna_2_Trainers|Anna_2_BikeShorts|Anna_2_Polo|Anna_2_Wristbands",
  "skirtList": "Anna_2_PleatedSkirt", "frontHair": "HairFront_Anna", "backHair": "HairBack_Anna",
  "dressJoint": "3", "headMaterial": "Face_Anna", "eyeMaterial": "Iris_Anna", "bodyMaterial": "Skin_Anna",
  "acsList": "HairBack_LinYue|HairBack_Sunny", "acsParentNameList": "cf_j_spine03|cf_j_head",
  "acsBoneTypeList": " |0", "acsBoneRadiusList": "0|0.01",
  "bone": "Base_Tpose", "body": "Anna_2"
})";

// Returns handles instead of plain pointers, so that a list taken before a costume change can
// still be examined once its objects are destroyed.
std::vector<Handle<SceneObject>> ChildrenOf(const SceneObject& parent) {
  std::vector<Handle<SceneObject>> children;
  for (const auto& child : parent.Children()) children.emplace_back(child.get());
  return children;
}

std::vector<std::string> NamesOf(const std::vector<Handle<SceneObject>>& objects) {
  std::vector<std::string> names;
  for (const Handle<SceneObject>& object : objects) names.push_back(object ? object->name : "(gone)");
  return names;
}

// The inherited constructors let a derived fixture hand extra resource files to ShippedCoach, as
// SkeletonSwap does.
class CoachAssembly : public ShippedCoach {
 protected:
  using ShippedCoach::ShippedCoach;

  // Looked up anew at each call, because a change of skeleton brings another renderer.
  SkinnedMeshRenderer& Body() const { return *Character().GetBelow<SkinnedMeshRenderer>(); }
  // What the hair socket carries besides the head's own mounts.
  std::vector<Handle<SceneObject>> Hair() const {
    std::vector<Handle<SceneObject>> hair = ChildrenOf(Character().Require("cf_J_FaceUp_ty"));
    // Pieces instantiated from a template carry the (Clone) suffix, which tells them from the
    // mounts that belong to the head.
    std::erase_if(hair, [](const Handle<SceneObject>& object) { return !object->name.ends_with("(Clone)"); });
    return hair;
  }
  // The spring that a typed accessory takes its settings from; the accessory's listed radius is
  // added to this one's.
  const SpringBone& RootSpring() const { return *Character().Require("cf_j_root").Get<SpringBone>(); }
};

TEST_F(CoachAssembly, ACostumeOnTheSameSkeletonReplacesOnlyMeshHairAndAccessories) {
  WriteDataFile("Anna_9.json", kWithAccessories);
  Dress("Anna_1");
  const Handle<SceneObject> skeleton = Coach().character;
  const Handle<HeadCortrol> look = Character().Get<HeadCortrol>();
  // An unusual value serves as a marker: it would be lost if the component were made again instead
  // of kept.
  look->headAngelLimit = 33;
  // A weak pointer, so that the test itself does not keep the old mesh alive.
  const std::weak_ptr<const Mesh> firstMesh = Body().mesh;
  const auto firstHair = Hair();
  ASSERT_THAT(NamesOf(firstHair), ElementsAre("HairBack_Anna(Clone)", "HairFront_Anna(Clone)"));

  Dress("Anna_9");
  EXPECT_EQ(Coach().character, skeleton);
  EXPECT_EQ(look->headAngelLimit, 33);
  EXPECT_TRUE(firstMesh.expired()) << "the merged mesh of the first costume is still held";
  EXPECT_THAT(NamesOf(firstHair), Each(Eq("(gone)")));
  EXPECT_THAT(NamesOf(Hair()), ElementsAre("HairBack_Anna(Clone)", "HairFront_Anna(Clone)"));
  // The merged mesh keeps the sub-meshes of the five pieces, the skirt and the body apart, and ends in the
  // body's material.
  std::size_t subMeshes = 0;
  for (const char* piece :
       {"Element/Anna_2_CrewSocks", "Element/Anna_2_Trainers", "Element/Anna_2_BikeShorts",
        "Element/Anna_2_Polo", "Element/Anna_2_Wristbands", "Element/Anna_2_PleatedSkirt", "Base/Anna_2"}) {
    // The expected count is summed from the templates themselves, so it follows the models when
    // their sub-meshes change.
    const auto model = Resources().Require<Template>(std::string("Prefabs/") + piece);
    for (const Handle<SkinnedMeshRenderer>& mesh : model->Root().GetAllBelow<SkinnedMeshRenderer>())
      subMeshes += mesh->mesh->subMeshes.size();
  }
  EXPECT_EQ(Body().mesh->subMeshes.size(), subMeshes);
  EXPECT_EQ(Body().materials.size(), subMeshes);
  EXPECT_EQ(Body().materials.back()->name, "Skin_Anna");

  const auto onSpine = ChildrenOf(Character().Require("cf_j_spine03"));
  const auto onHead = ChildrenOf(Character().Require("cf_j_head"));
  const Handle<SceneObject> ponytail = Character().Find("HairBack_LinYue(Clone)");
  const Handle<SceneObject> bun = Character().Find("HairBack_Sunny(Clone)");
  ASSERT_TRUE(ponytail && bun);
  EXPECT_THAT(onSpine, Contains(ponytail));
  EXPECT_THAT(onHead, Contains(bun));
  // The lists are read in parallel: the second accessory has type 0 and radius 0.01, so its spring
  // ends up 0.01 wider than the root's. The first has a blank type and keeps its own spring, which
  // still needs the body's colliders.
  const SpringBone& typed = *bun->GetBelow<SpringBone>();
  EXPECT_FLOAT_EQ(typed.radius, RootSpring().radius + 0.01f);
  EXPECT_THAT(*ponytail->GetBelow<SpringBone>()->colliders, Not(IsEmpty()))
      << "it would swing through the body";

  Dress("Anna_1");
  EXPECT_EQ(Coach().character, skeleton);
  // Accessories hang from bones of a skeleton that stays, so they have to be removed one by one;
  // they would not go with their parent.
  EXPECT_FALSE(ponytail);
  EXPECT_FALSE(bun);
}

TEST_F(CoachAssembly, WithoutADescriptionTheCoachStaysAsTheyAre) {
  Dress("Anna_1");
  const SkinnedMeshRenderer* body = &Body();
  // Holding the mesh keeps its address taken, so a newly merged one could not pass for it in the
  // comparison below.
  const std::shared_ptr<const Mesh> mesh = body->mesh;
  const auto hair = Hair();

  Coach().GenerateCharacter("Nobody_1", "Nobody");
  RunFrames();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nobody_1")));
  EXPECT_EQ(&Body(), body);
  EXPECT_EQ(Body().mesh, mesh);
  EXPECT_EQ(Hair(), hair);
  // The recorded names must go on describing what is worn, not the costume that failed to load.
  EXPECT_EQ(Coach().ccg->clothesName, "Anna_1");
  EXPECT_EQ(Coach().characterName, "Anna");
}

// A second skeleton template, which is the first under another name.
class SkeletonSwap : public CoachAssembly {
 protected:
  SkeletonSwap()
      : CoachAssembly({{"Prefabs/Bone/Base_Tpose_Fit.json", R"({"template": "Prefabs/Bone/Base_Tpose"})"}}) {
    std::string costume = *ReadFile(DataPath("Anna_1.json"));
    // The quotes belong to the match, so only the whole value is replaced; with them the name is
    // 12 characters long.
    costume.replace(costume.find("\"Base_Tpose\""), 12, "\"Base_Tpose_Fit\"");
    WriteDataFile("Anna_8.json", costume);
  }
};

TEST_F(SkeletonSwap, AnotherSkeletonTakesOverTheHeadAndThePropsOutliveTheOldOne) {
  Dress("Anna_1");
  // The curl puts the dumbbells into the old skeleton's hands, where they would be destroyed with
  // it unless they are taken out first.
  Coach().PlaySportAnimator("BicepsCurl", kBicepsCurl);
  RunFrames();
  const Handle<SceneObject> old = Coach().character;
  const Handle<SceneObject> head = Coach().head;
  ASSERT_EQ(Coach().leftDumbbell->Parent(), old->Find("cf_n_grip_L"));

  Dress("Anna_8");
  EXPECT_FALSE(old);
  ASSERT_TRUE(Coach().character);
  EXPECT_NE(Character().name, GlobalDefine::kNew_DB_BaseName);
  for (const Handle<SceneObject>& prop : {Coach().phone, Coach().leftDumbbell, Coach().rightDumbbell}) {
    ASSERT_TRUE(prop);
    EXPECT_TRUE(prop->IsWithin(Coach().Object()));
  }
  // The same head object moves to the new skeleton, so whatever refers to the head or to bones has
  // to be joined up again: the look component, the message receiver and the bust point.
  EXPECT_EQ(Coach().head, head);
  EXPECT_EQ(head->Parent(), Character().Find("cf_s_head"));
  EXPECT_TRUE(Character().Get<HeadCortrol>());
  EXPECT_EQ(Character().Get<CharacterMessage>()->modifyHeadInstance, head->Get<ModifyHead>());
  EXPECT_EQ(Coach().bustPoint, Character().Find("cf_d_bust00"));

  // The props still go where an exercise wants them.
  Coach().PlaySportAnimator("BicepsCurl", kBicepsCurl);
  EXPECT_EQ(Coach().rightDumbbell->Parent(), Character().Find("cf_n_grip_R"));
}

// State 0 asks for the costume without its outer layer. Costume 1 has lost that variant, so it is
// worn dressed and its state is corrected to 1; costume 2 still has it, so LinYue_2_no is worn and
// the state stays 0.
TEST_F(CoachAssembly, ACostumeWithNothingToTakeOffIsWornDressedByEveryBuilder) {
  constexpr int kLinYue = 1;
  ConfigDataClothes::Edit(1).clothNoDressData.clear();
  struct Case {
    int clothes;
    const char* worn;
    int stateAfter;
  };
  const auto builders = {&CharacterManager::GenerateFrontCoach, &CharacterManager::GenerateTrainCoach,
                         &CharacterManager::GenerateNewTrainCoach};
  for (const auto& build : builders) {
    for (const Case& wanted : {Case{1, "LinYue_1", 1}, Case{2, "LinYue_2_no", 0}}) {
      // Each builder reads its coach from a preference of its own, so the three are set alike and
      // one loop serves them.
      for (const char* key :
           {kKeyFrontModeUsingCoachId, kKeyTrainModeUsingCoachId, kKeyNewTrainModeUsingCoachId})
        PlayerUtility::SetInt(key, kLinYue);
      PlayerUtility::SetInt(kKeyCoachUsingClothesId(kLinYue), wanted.clothes);
      // Set again in each round, because building costume 1 stores a 1.
      PlayerUtility::SetInt(kKeyClothesState(wanted.clothes), 0);
      (Coach().*build)();
      RunFrames();
      EXPECT_EQ(Coach().ccg->clothesName, wanted.worn);
      EXPECT_EQ(PlayerUtility::GetInt(kKeyClothesState(wanted.clothes)), wanted.stateAfter);
    }
  }
}

TEST_F(CoachAssembly, SavingWritesWhatWasLoadedInTheFileForm) {
  std::string costume = kWithAccessories;
  // Neither Slippers nor Face_Nobody can be loaded. The save must then leave the piece out and
  // name the face material that was used in its place.
  costume.replace(costume.find("Anna_2_Trainers|"), 16, "Slippers|");
  costume.replace(costume.find("Face_Anna"), 9, "Face_Nobody");
  WriteDataFile("Anna_9.json", costume);
  Dress("Anna_9");
  // The two unknown names are expected to raise errors, which are cleared away here.
  TakeErrors();

  // The name decides which file SaveJson writes, so the costume lands in Anna_7.json and
  // Anna_9.json stays as it was.
  Coach().ccg->clothesName = "Anna_7";
  Coach().ccg->SaveJson();
  const ClothesJsonData saved = ClothesJsonData::Parse(ReadFile(DataPath("Anna_7.json")).value_or(""));
  EXPECT_EQ(saved.elementList, "Anna_2_CrewSocks|Anna_2_BikeShorts|Anna_2_Polo|Anna_2_Wristbands");
  EXPECT_EQ(saved.skirtList, "Anna_2_PleatedSkirt");
  EXPECT_EQ(saved.frontHair, "HairFront_Anna");
  EXPECT_EQ(saved.headMaterial, "cf_m_face_00");
  // The description gave one eyeMaterial; the saved form names the right eye separately, and
  // writes out the OhitomiMaterial that the description had left to its default.
  EXPECT_EQ(saved.eyeMaterial_R, "Iris_Anna");
  EXPECT_EQ(saved.OhitomiMaterial, "cw_t_sirome");
  EXPECT_EQ(saved.bodyMaterial, "Skin_Anna");
  EXPECT_EQ(saved.dressJoint, "3");
  EXPECT_EQ(saved.acsList, "HairBack_LinYue|HairBack_Sunny");
  EXPECT_EQ(saved.acsParentNameList, "cf_j_spine03|cf_j_head");
  // The blank entry has to survive, or the types would no longer line up with the accessories.
  EXPECT_EQ(saved.acsBoneTypeList, " |0");
  EXPECT_EQ(saved.acsBoneRadiusList, "0|0.01");
  EXPECT_EQ(saved.bone, "Base_Tpose");
  EXPECT_EQ(saved.body, "Anna_2");

  // And it dresses the coach as the costume that it was saved from.
  const std::size_t pieces = Body().mesh->subMeshes.size();
  // Another costume comes between, so the count below cannot be left over from the one that was
  // saved.
  Dress("Anna_1");
  Dress("Anna_7");
  EXPECT_EQ(Body().mesh->subMeshes.size(), pieces);
}

}  // namespace
}  // namespace velmo
