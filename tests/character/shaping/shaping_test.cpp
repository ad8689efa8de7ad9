/*
 * Checks how slider values reach the bones of the coach and how they travel to and from the JSON
 * shape files. The tests write a value into the ShapeValues of ModifyBody or ModifyHead, run
 * frames so that it is applied, and then read a bone's local transform. Those about files put JSON
 * into the data folder before Dress, because building the character is what loads it. Two tests
 * build a small skeleton of their own instead of dressing the coach.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "character/shaping/character_message.h"
#include "character/shipped_coach.h"
#include "core/player_utility.h"
#include "core/preference_keys.h"
#include "engine/base/file.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/preferences.h"

namespace velmo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Json = nlohmann::json;

// The accessors look the components up on each call, so they follow whatever character and head
// the manager holds at that moment.
class CoachShaping : public ShippedCoach {
 protected:
  ShapeValues& Body() const { return Character().Get<ModifyBody>()->values; }
  ShapeValues& Face() const { return Head().Get<ModifyHead>()->values; }
  CharacterMessage& ShapeFile() const { return *Character().Get<CharacterMessage>(); }
  // The head's too.
  const SceneObject& Bone(std::string_view name) const { return Character().Require(name); }

  Json ReadData(const std::string& file) const { return Json::parse(*ReadFile(DataPath(file))); }
  void WriteData(const std::string& file, const Json& json) const { WriteDataFile(file, json.dump()); }
};

// A slider maps linearly onto its range and is not clamped at 0 or 100. HeadSize runs from 0.5 at
// 0 to 1.5 at 100, so 150 gives 2 and -50 gives 0. Left and right bones mirror each other:
// ButtAngle 100 turns them to 105 and 75, 15 to either side of 90.
TEST_F(CoachShaping, ASliderSetsItsBoneFromItsRangeWithoutLimitAndWithoutAddingUp) {
  struct Case {
    std::string_view parameter;
    int value;
    std::string_view bone;
    float (*read)(const SceneObject&);
    float expected;
  };
  // The unary plus turns the lambda into a plain function pointer, the type that Case::read holds.
  const auto scaleX = +[](const SceneObject& bone) { return bone.LocalScale().x; };
  const auto scaleY = +[](const SceneObject& bone) { return bone.LocalScale().y; };
  const auto positionX = +[](const SceneObject& bone) { return bone.LocalPosition().x; };
  const auto positionZ = +[](const SceneObject& bone) { return bone.LocalPosition().z; };
  const auto angleZ = +[](const SceneObject& bone) { return bone.LocalEuler().z; };
  const Case cases[] = {
      {"Height", 30, "cf_n_height", scaleY, 0.99963f},
      {"HeadSize", 150, "cf_s_head", scaleX, 2},
      {"HeadSize", -50, "cf_s_head", scaleX, 0},
      {"ButtAngle", 100, "cf_s_siri_L", angleZ, 105},
      {"ButtAngle", 100, "cf_s_siri_R", angleZ, 75},
      {"BreastSpacing", 0, "cf_d_bust01_L", positionX, -0.0367f},
      {"BreastSpacing", 0, "cf_d_bust01_R", positionX, 0.0367f},
      {"BreastSpacing", 100, "cf_d_bust01_R", positionZ, 0.04549226f},
      {"EarUpTip", 0, "cf_J_EarUp_L", scaleY, 0},
      {"EyeAngle", 100, "cf_J_Eye_rz_R", angleZ, 53.2f},
  };
  Dress("Anna_1");
  for (const Case& shape : cases) {
    // The parameter's name decides whether the body's or the face's values are written. A name
    // that is not among the body parameters is taken for one of the face.
    const bool ofBody = std::ranges::count(BodyParameters(), shape.parameter, &ShapeParameter::name) > 0;
    ShapeValues& values = ofBody ? Body() : Face();
    // Every other value on the way must leave no trace.
    for (const int value : {shape.value, 0, 100, 73, shape.value}) {
      values[shape.parameter] = value;
      RunFrames();
    }
    EXPECT_NEAR(shape.read(Bone(shape.bone)), shape.expected, 1e-4f) << shape.parameter << " " << shape.value;
  }
}

// Where the bones put every vertex of the coach's skinned meshes.
std::vector<Vec3> Skin(const SceneObject& character) {
  // Vertices are listed mesh by mesh in index order, so two results taken from the same meshes can
  // be compared position by position.
  std::vector<Vec3> skin;
  for (const Handle<SkinnedMeshRenderer>& mesh : character.GetAllBelow<SkinnedMeshRenderer>()) {
    for (std::size_t i = 0; i < mesh->mesh->vertices.size(); ++i)
      skin.push_back(mesh->WorldVertex(i).position);
  }
  return skin;
}

TEST_F(CoachShaping, EverySliderVisiblyMovesTheCoachFromOneEndToTheOther) {
  Dress("Anna_1_no");
  for (const bool ofBody : {true, false}) {
    ShapeValues& values = ofBody ? Body() : Face();
    for (const ShapeParameter& parameter : values.Parameters()) {
      if (parameter.effects.empty()) continue;  // kept in the files only
      const int before = values[parameter.name];
      values[parameter.name] = 0;
      RunFrames();
      const std::vector<Vec3> low = Skin(Character());
      values[parameter.name] = 100;
      RunFrames();
      const std::vector<Vec3> high = Skin(Character());
      // Puts the old value back so that the next slider is measured from the same shape. It takes
      // effect with the next RunFrames, together with that slider's 0.
      values[parameter.name] = before;
      float furthest = 0;
      for (std::size_t i = 0; i < low.size(); ++i)
        furthest = std::max(furthest, glm::length(high[i] - low[i]));
      // In units of the scene, in which the coach stands 2.2 tall: 1.5 mm of a real face, 6 mm of a body.
      EXPECT_GT(furthest, ofBody ? 0.008f : 0.002f) << parameter.name;
    }
  }
}

// Zero is the low end of a range, not a sign that nothing was saved: both bones must come out at
// scale 0.5 straight after Dress.
TEST_F(CoachShaping, ASavedZeroTakesEffectOnTheFirstFrameLikeAnyOtherValue) {
  Json shape = ReadData("Anna.json");
  shape["bodyData"]["HeadSize"] = 0;
  shape["headData"]["EyeWidth"] = 0;
  WriteData("Anna.json", shape);

  Dress("Anna_1");
  EXPECT_FLOAT_EQ(Bone("cf_s_head").LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(Bone("cf_J_Eye_rz_L").LocalScale().x, 0.5f);
}

// The first file has no headData, so the face falls back to defaults such as 10 and 13 while the
// body takes its 80.
TEST_F(CoachShaping, AFileWithoutTheFaceGivesItTheFilesDefaultsAndABrokenFileChangesNothing) {
  WriteData("Anna.json", {{"bodyData", {{"Height", 80}}}});
  Dress("Anna_1");
  EXPECT_EQ(Body()["Height"], 80);
  EXPECT_EQ(Face()["ChinSAngle"], 10);
  EXPECT_EQ(Face()["EarLowY"], 13);

  // This value exists in memory alone. Finding 77 after the failed load shows that the face was
  // neither reloaded nor reset to its defaults.
  Face()["EyeWidth"] = 77;
  WriteDataFile("Anna.json", "{\"bodyData\": ");
  // The body's name is what stands before the first underscore, so Anna_2 reads the same Anna.json
  // as Anna_1, now cut off in the middle.
  Dress("Anna_2");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Anna.json")));
  EXPECT_EQ(Body()["Height"], 80);
  EXPECT_EQ(Face()["EyeWidth"], 77);
}

TEST_F(CoachShaping, AShapeOfThePlayersOwnIsReadButNeverWrittenByABuildAndASaveReplacesItWhole) {
  // With this preference at 1 the character's shape comes from Anna_make.json instead of
  // Anna.json.
  PlayerUtility::SetInt(GlobalDefine::kUseDefaultOrMake("Anna"), 1);
  WriteData("Anna_make.json", {{"bodyData", {{"HeadSize", 70}}}});
  const std::string made = *ReadFile(DataPath("Anna_make.json"));
  Preferences().Flush();  // the store's own thread writes its file in its own time
  // Compared with the folder at the end, so a save that left a helper file behind would fail the
  // test.
  const std::vector<std::string> files = ListFiles(settings.dataFolder);

  Dress("Anna_1");
  Dress("Anna_1_no");
  EXPECT_EQ(ShapeFile().characterName, "Anna_make");
  EXPECT_EQ(Body()["HeadSize"], 70);
  EXPECT_EQ(*ReadFile(DataPath("Anna_make.json")), made);

  // A reader that has the file open goes on reading the old one to its end.
  std::ifstream reader(DataPath("Anna_make.json"));
  Body()["HeadSize"] = 90;
  ShapeFile().MakeSaveJson();
  // The stream was opened before the save. Getting the old text from it shows that the save put a
  // new file in place and did not overwrite the open one.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), made);
  const Json saved = ReadData("Anna_make.json");
  EXPECT_EQ(saved["bodyData"]["HeadSize"], 90);
  // The file held a single value before. Saving writes the full set, 41 for the body and 70 for
  // the face, including those never touched here.
  EXPECT_EQ(saved["bodyData"].size(), 41u);
  EXPECT_EQ(saved["headData"].size(), 70u);
  EXPECT_EQ(ListFiles(settings.dataFolder), files);
}

// The same sliders drive other bones and axes on this skeleton. ButtAngle 100 turns both sides to
// 30 about x, where the coach's bones get 105 and 75 about z.
TEST_F(CoachShaping, TheOlderSkeletonShapesItsOwnAxes) {
  SceneObject& skeleton = Build(R"({"name": "Sport_TPose", "ModifyBody": {},
      "children": [{"name": "cf_j_head"}, {"name": "cf_s_siri_L"}, {"name": "cf_s_siri_R"}, {"name": "cf_s_neck"}]})");
  ShapeValues& values = skeleton.Get<ModifyBody>()->values;
  values["ButtAngle"] = 100;
  values["NeckWidth"] = 100;
  RunFrames();
  // No height is set here, yet the root itself carries the y scale that Height 30 gives
  // cf_n_height in the first test.
  EXPECT_NEAR(skeleton.LocalScale().y, 0.99963f, 1e-5f);
  EXPECT_NEAR(skeleton.Require("cf_j_head").LocalScale().x, 1.0065f, 1e-4f);
  for (const char* side : {"cf_s_siri_L", "cf_s_siri_R"})
    EXPECT_NEAR(skeleton.Require(side).LocalEuler().x, 30, 1e-3f);
  EXPECT_FLOAT_EQ(skeleton.Require("cf_s_neck").LocalScale().x, 1.5f);  // width is x on these
}

// The face has one bone, so EyeWidth finds none to act on while OverallWidth still works: 20 gives
// 0.5 + 0.2 = 0.7. Neither further frames nor changed values may repeat the warning.
TEST_F(CoachShaping, ABoneThatIsMissingIsReportedOnceAndTheOthersStillTakeTheirShape) {
  SceneObject& face = Build(R"({"name": "Face", "ModifyHead": {}, "children": [{"name": "cf_J_FaceBase"}]})");
  ShapeValues& values = face.Get<ModifyHead>()->values;
  RunFrames(3);
  for (const int value : {100, 20}) {
    values["OverallWidth"] = value;
    values["EyeWidth"] = value;
    RunFrames(2);
  }
  EXPECT_FLOAT_EQ(face.Require("cf_J_FaceBase").LocalScale().x, 0.7f);

  const std::vector<std::string> warnings = TakeWarnings();
  // The quotes around the name belong to the pattern, so a longer bone name that merely starts
  // alike is not counted.
  EXPECT_EQ(
      std::ranges::count_if(
          warnings, [](const std::string& line) { return line.find("\"cf_J_Eye_rz_L\"") != line.npos; }),
      1);
  EXPECT_THAT(warnings, Not(Contains(HasSubstr("cf_J_FaceBase"))));
  RunFrames(3);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace velmo
