/*
 * Sets named values on the eye, eyebrow and mouth controls and checks which blend shapes of the
 * head's meshes they move. A value is written straight into its control, and the next frame
 * carries it to the meshes. Other tests measure the shipped shapes themselves and try an index
 * that a small mesh does not have.
 */
#include "character/face/expression_controls.h"

#include "character/component_types.h"
#include "character/shipped_coach.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace velmo {
namespace {

using testing::Each;
using testing::Le;

class CoachFace : public ShippedCoach {
 protected:
  CoachFace() { Dress("Anna_1"); }

  float Weight(std::string_view mesh, int shape) const { return HeadMesh(mesh).BlendShapeWeight(shape); }
  // Refers to the control's own value, so writing to it is enough. The name has to be one the
  // control has, since the result of Find is dereferenced at once.
  template <class Control>
  float& Value(std::string_view name) const {
    return *Head().Get<Control>()->Find(name);
  }
};

TEST_F(CoachFace, AValueSetsItsShapeOnEveryMeshThatCarriesItAndTheLastWriterWins) {
  Value<ExpressionControlMouth>("Def_cl") = 40;
  Value<ExpressionControlEye>("Egao_op") = 70;
  Value<ExpressionControlEyebrow>("Oko_cl") = 30;
  // Sian_op and Kanasi_op meet on shape 14 of the face and the lower eyeline, which ends with 60
  // and not with 20 or the sum of 80.
  Value<ExpressionControlEye>("Sian_op") = 20;
  Value<ExpressionControlEye>("Kanasi_op") = 60;
  Value<ExpressionControlEye>("Gag_op") = 100;
  RunFrames();

  struct Shape {
    std::string_view mesh;
    int index;
    float weight;
  };
  // An index holds for one mesh only: Def_cl of the mouth is shape 28 on cf_O_face, 24 on
  // cf_O_noseline and 0 on cf_O_tooth.
  for (const auto& [mesh, index, weight] : {
           Shape{"cf_O_face", 28, 40},
           Shape{"cf_O_noseline", 24, 40},
           Shape{"cf_O_tooth", 0, 40},
           Shape{"cf_O_canine", 0, 40},
           Shape{"o_tang", 0, 40},  // the mouth at rest
           Shape{"cf_O_face", 3, 70},
           Shape{"cf_O_eyeline", 3, 70},
           Shape{"cf_Ohitomi_L", 3, 70},  // a smile
           Shape{"cf_O_mayuge", 2, 30},   // a frown
           Shape{"cf_O_face", 14, 60},
           Shape{"cf_O_eyeline_low", 14, 60},  // sadness, written last
           Shape{"cf_O_eyeline", 1, 100},
           Shape{"cf_O_face", 1, 0},
           Shape{"cf_O_face", 20, 100},
       }) {
    EXPECT_EQ(Weight(mesh, index), weight) << mesh << " " << index;
  }

  // A value that stays where it is writes nothing more.
  HeadMesh("cf_O_face").SetBlendShapeWeight(3, 0);
  RunFrames(3);
  EXPECT_EQ(Weight("cf_O_face", 3), 0);
}

TEST_F(CoachFace, TheBlinkTheSmileAndTheFiveVowelsEachMoveTheFaceTheirOwnWay) {
  const Mesh& face = *HeadMesh("cf_O_face").mesh;
  // Def_cl is a name in both tables, so the name alone does not settle the shape. Here it means
  // the eyes, and other names are looked up for the mouth. An unknown name fails the test and goes
  // on with shape 0.
  const auto faceShape = [](std::string_view name) {
    const bool ofEyes = name == "Def_cl";  // the blink
    for (const ExpressionValue& value : ofEyes ? EyeExpressions() : MouthExpressions()) {
      if (value.name == name) return value.shapes[static_cast<int>(FacePart::Face)];
    }
    ADD_FAILURE() << name;
    return 0;
  };
  // How far the shape moves its furthest vertex, in metres of the head.
  const auto reach = [&](int shape) {
    float furthest = 0;
    for (const auto& offset : face.blendShapes.at(shape).offsets)
      furthest = std::max(furthest, glm::length(offset.position));
    return furthest;
  };
  for (const char* shape : {"Def_cl", "Egao_op", "A_l_op", "I_l_op", "U_l_op", "E_l_op", "O_l_op"})
    EXPECT_GT(reach(faceShape(shape)), 0.002f) << shape;

  // Each vowel is told apart from the others at the lips.
  const char* vowels[] = {"A_l_op", "I_l_op", "U_l_op", "E_l_op", "O_l_op"};
  // A vertex that the shape does not list is not moved by it, which is an offset of zero.
  const auto at = [&](int shape, std::uint32_t vertex) {
    for (const auto& offset : face.blendShapes[shape].offsets) {
      if (offset.vertex == vertex) return offset.position;
    }
    return Vec3(0);
  };
  // Both orders of a pair are compared, 20 in all, because the innermost loop walks only the
  // vertices that the first shape lists.
  for (const char* first : vowels) {
    for (const char* second : vowels) {
      if (first == second) continue;
      float apart = 0;
      for (const auto& offset : face.blendShapes[faceShape(first)].offsets)
        apart = std::max(apart, glm::length(offset.position - at(faceShape(second), offset.vertex)));
      EXPECT_GT(apart, 0.001f) << first << " and " << second;
    }
  }
}

// A face with 30 shapes, fewer than the mouth has values.
class SmallFace : public EngineTest {
 protected:
  SmallFace() : EngineTest(Store::Own) {
    AddCharacterComponents(Service<ComponentTypes>());
    SceneObject& head = Build(R"({"ExpressionControlMouth": {}, "children": [{"name": "cf_O_face"}]})");
    face = head.Require("cf_O_face").Add<SkinnedMeshRenderer>();
    auto mesh = Mesh::Quad();
    mesh->blendShapes.resize(30);
    face->mesh = mesh;
    mouth = head.Get<ExpressionControlMouth>();
    RunFrames();
  }

  Handle<SkinnedMeshRenderer> face;
  Handle<ExpressionControlMouth> mouth;
};

TEST_F(SmallFace, AShapeBeyondTheMeshIsPassedOver) {
  *mouth->Find("E_l_op") = 100;  // shape 68
  *mouth->Find("Def_cl") = 50;   // shape 28
  RunFrames();
  EXPECT_EQ(face->BlendShapeWeight(28), 50);
  // No shape took the 100, so the index 68 was not cut down to the last shape, 29, either.
  EXPECT_THAT(face->BlendShapeWeights(), Each(Le(50)));
}

}  // namespace
}  // namespace velmo
