#include "character/face/eye_motion.h"

#include "character/component_types.h"
#include "character/face/amplitude_lip_sync.h"
#include "character/shipped_coach.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::Field;
using testing::Gt;
using testing::Pointwise;

// The coach's eyes, which follow a target that is held up a metre in front of their face.
class CoachEyes : public ShippedCoach {
 protected:
  CoachEyes() {
    Dress("Anna_1");
    eyes = Head().Get<EyeMotion3D>();
    eyes->randomGlance = false;
    eyes->eyePosition = Head();
    eyes->lookTarget = SceneObject::Create("Target");
  }

  void HoldTarget(Vec2 offset) {
    eyes->lookTarget->SetPosition(Head().Position() + Vec3(offset, 1));
    RunSeconds(1);
  }
  // Where a look shape takes the iris, on average, in the head's space.
  Vec3 Pull(int shape) const {
    Vec3 sum(0);
    const auto& offsets = HeadMesh("cf_Ohitomi_L02").mesh->blendShapes.at(shape).offsets;
    for (const auto& offset : offsets) sum += offset.position;
    return sum / std::max<float>(offsets.size(), 1);
  }

  Handle<EyeMotion3D> eyes;
};

TEST_F(CoachEyes, TheyFollowATargetWithinTheirRangeAndBothIrisesMoveAlike) {
  struct Case {
    Vec2 offset;  // toward the coach's right and up
    float EyeMotionBlendAmounts::*rising;
    float EyeMotionBlendAmounts::*falling;
  };
  for (const auto& [offset, rising, falling] :
       {Case{{0.4f, 0}, &EyeMotionBlendAmounts::lookRight, &EyeMotionBlendAmounts::lookLeft},
        Case{{-0.4f, 0}, &EyeMotionBlendAmounts::lookLeft, &EyeMotionBlendAmounts::lookRight},
        Case{{0, 0.4f}, &EyeMotionBlendAmounts::lookUp, &EyeMotionBlendAmounts::lookDown},
        Case{{0, -0.4f}, &EyeMotionBlendAmounts::lookDown, &EyeMotionBlendAmounts::lookUp}}) {
    HoldTarget(offset);
    EXPECT_THAT(eyes->lookAmount.*rising, Gt(15)) << offset.x << ", " << offset.y;
    EXPECT_EQ(eyes->lookAmount.*falling, 0);
    EXPECT_LE(eyes->lookAmount.*rising, eyes->rangeOfMotion);
  }
  const SkinnedMeshRenderer& left = HeadMesh("cf_Ohitomi_L02");
  EXPECT_EQ(left.BlendShapeWeight(eyes->lookDownIndex), eyes->lookAmount.lookDown);
  EXPECT_THAT(HeadMesh("cf_Ohitomi_R02").BlendShapeWeights(), Pointwise(Eq(), left.BlendShapeWeights()));
}

TEST_F(CoachEyes, EachLookShapeTurnsTheIrisItsOwnWay) {
  EXPECT_GT(Pull(eyes->lookRightIndex).x, 0.001f);
  EXPECT_LT(Pull(eyes->lookLeftIndex).x, -0.001f);
  EXPECT_GT(Pull(eyes->lookUpIndex).y, 0.001f);
  EXPECT_LT(Pull(eyes->lookDownIndex).y, -0.001f);
}

TEST_F(CoachEyes, WithoutATargetTheyComeBackToTheMiddle) {
  HoldTarget({0.4f, 0.4f});
  eyes->lookTarget = {};
  RunSeconds(1);
  EXPECT_LT(eyes->lookAmount.lookRight + eyes->lookAmount.lookUp, 1);
}

// A face whose shapes are named as an artist would name them.
class EyeMotionLinks : public EngineTest {
 protected:
  EyeMotionLinks() : EngineTest(Store::Own) {
    AddCharacterComponents(Service<ComponentTypes>());
    SceneObject& face = Build(R"({"SkinnedMeshRenderer": {}})");
    const std::shared_ptr<Mesh> mesh = Mesh::Quad();
    mesh->blendShapes = {{"Smile"}, {"LookUp"},   {"lookDown"},  {"LookLeft"}, {"LookRight"},
                         {"Blink"}, {"saySmall"}, {"sayMedium"}, {"sayLarge"}, {"Frown"}};
    face.Get<SkinnedMeshRenderer>()->mesh = mesh;
    eyes = face.Add<EyeMotion3D>();
    lipSync = face.Add<VelmoBlendShapeLipSync3D>();
  }

  std::vector<std::string> CustomShapeNames() const {
    std::vector<std::string> names;
    for (const EyeMotionCustomShape& shape : eyes->customShapes) names.push_back(shape.shapeName);
    return names;
  }

  Handle<EyeMotion3D> eyes;
  Handle<VelmoBlendShapeLipSync3D> lipSync;
};

TEST_F(EyeMotionLinks, CustomShapesLeaveOutTheEyesAndTheMouthOnceThoseAreLinked) {
  eyes->AutoLinkEyes();
  EXPECT_THAT(std::vector({eyes->lookUpIndex, eyes->lookDownIndex, eyes->lookLeftIndex, eyes->lookRightIndex,
                           eyes->blinkIndex}),
              ElementsAre(1, 2, 3, 4, 5));

  // The lip sync has not found its shapes yet, so they are all 0 and say nothing.
  eyes->AutoLinkCustomShapes(true, lipSync);
  EXPECT_THAT(CustomShapeNames(), ElementsAre("Smile", "saySmall", "sayMedium", "sayLarge", "Frown"));

  lipSync->AutoLinkMouth();
  eyes->AutoLinkCustomShapes(true, lipSync);
  EXPECT_THAT(CustomShapeNames(), ElementsAre("Smile", "Frown"));
  EXPECT_THAT(eyes->customShapes, ElementsAre(Field(&EyeMotionCustomShape::shapeIndex, 0),
                                              Field(&EyeMotionCustomShape::shapeIndex, 9)));

  eyes->AutoLinkCustomShapes(false, {});
  EXPECT_EQ(eyes->customShapes.size(), 10u);
}

}  // namespace
}  // namespace velmo
