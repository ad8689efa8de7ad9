/*
 * Plays a steady tone through the amplitude lip sync and reads the mouth back from the mesh, frame
 * by frame. The average loudness picks a level, and the level picks either a shape of its own or a
 * weight for one shared shape. The fixture links the mouth by shape name, so the mesh has to have
 * its named shapes before that call.
 */
#include "character/face/amplitude_lip_sync.h"

#include "character/component_types.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/tone.h"

namespace velmo {
namespace {

using testing::ElementsAre;

// Keeps isTalking of each status message in the order of arrival. The cast needs exactly an
// ExpressionStatus in the argument and throws std::bad_any_cast on another type.
class StatusListener : public Component {
 public:
  std::vector<bool> talking;

 private:
  void OnMessage(std::string_view name, const std::any& argument) override {
    if (name == "Vocra_OnTalkStatusChanged")
      talking.push_back(std::any_cast<ExpressionStatus>(argument).isTalking);
  }
};

// A head whose mouth has three shapes, and whose voice is half a second of a steady tone. Its loudness is
// the medium level.
class AmplitudeLipSyncTest : public EngineTest {
 protected:
  AmplitudeLipSyncTest() : EngineTest(Store::Own) {
    AddCharacterComponents(Service<ComponentTypes>());
    WriteResource("Tone.ogg", ToneFile());
    SceneObject& head = Build(R"({"AudioSource": {"clip": "Tone"}, "SkinnedMeshRenderer": {},
        "children": [{"name": "Listener"}]})");
    mesh = head.Get<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> face = Mesh::Quad();
    face->blendShapes = {{"Rest"}, {"saySmall"}, {"sayMedium"}, {"sayLarge"}};
    mesh->mesh = face;
    listener = head.Require("Listener").Add<StatusListener>();
    lipSync = head.Add<VelmoBlendShapeLipSync3D>();
    lipSync->AutoLinkMouth();
    lipSync->broadcast = true;
    lipSync->broadcastReceivers = {listener->Object()};
  }

  float Weight(int shape) const { return mesh->BlendShapeWeight(shape); }

  // The weights of the shape, frame by frame, from its first change until it stops changing.
  std::vector<float> Course(int shape) {
    // Frames before the first change are run but not recorded, and the first still frame after it
    // ends the course. A shape that never moves costs 60 frames and gives an empty list.
    std::vector<float> course;
    for (int frame = 0; frame < 60; ++frame) {
      const float before = Weight(shape);
      RunFrames();
      if (Weight(shape) != before) {
        course.push_back(Weight(shape));
      } else if (!course.empty()) {
        break;
      }
    }
    return course;
  }

  Handle<SkinnedMeshRenderer> mesh;
  Handle<StatusListener> listener;
  Handle<VelmoBlendShapeLipSync3D> lipSync;
};

TEST_F(AmplitudeLipSyncTest, AThresholdBelongsToTheLevelAboveIt) {
  auto& silent = SceneObject::Create("Silent").Add<VelmoBlendShapeLipSync3D>();
  // The first entry spells out std::pair because the list takes its element type from it; the
  // braced entries have none.
  for (const auto& [average, level] : {std::pair(0.0f, SayLevel::Rest),
                                       {0.00049f, SayLevel::Rest},
                                       {0.0005f, SayLevel::Small},
                                       {0.003f, SayLevel::Medium},
                                       {0.0055f, SayLevel::Large}}) {
    silent.average = average;
    RunSeconds(0.1);  // without a source the average is left as it is
    EXPECT_EQ(silent.Level(), level) << average;
  }
}

TEST_F(AmplitudeLipSyncTest, OneShapeRisesWithTheVoiceAndFallsAfterIt) {
  EXPECT_EQ(std::vector({lipSync->saySmallIndex, lipSync->sayMediumIndex, lipSync->sayLargeIndex}),
            std::vector({1, 2, 3}));
  lipSync->SetBlendSpeed(150);
  lipSync->SetRangeOfMotion(-1);
  // Neither value is taken, which leaves a speed of 10 a frame and a range of 100.
  EXPECT_EQ(Vec2(lipSync->blendSpeed, lipSync->rangeOfMotion), Vec2(10, 100));

  lipSync->Play();
  EXPECT_THAT(Course(2), ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
  EXPECT_EQ(lipSync->Level(), SayLevel::Medium);
  EXPECT_EQ(Vec2(Weight(1), Weight(3)), Vec2(0));
  EXPECT_THAT(listener->talking, ElementsAre(true));
  lipSync->SetRangeOfMotion(50);
  // Lowering the range during speech brings the mouth down at the same speed: from 100 to 50 in
  // five frames.
  EXPECT_THAT(Course(2), ElementsAre(90, 80, 70, 60, 50));

  ASSERT_TRUE(RunUntil([&] { return !lipSync->isTalking; }, 1));
  // isTalking turns false before the mouth has moved, so the first recorded weight is 40, one step
  // below the 50 it stood at.
  EXPECT_THAT(Course(2), ElementsAre(40, 30, 20, 10, 0));
  EXPECT_EQ(lipSync->average, 0);
  EXPECT_THAT(listener->talking, ElementsAre(true, false));

  // Once the mouth is shut, the shapes are left to others.
  mesh->SetBlendShapeWeight(2, 42);
  RunSeconds(0.5);
  EXPECT_EQ(Weight(2), 42);
}

TEST_F(AmplitudeLipSyncTest, WithOneShapeEachLevelHasItsWeightAndTheLastStaysWhenTheVoiceEnds) {
  lipSync->dataType = ELipDataType::MultiBlend;
  lipSync->sayShapeIndex = 1;
  lipSync->sayMediumValue = 70;
  lipSync->Play();
  RunSeconds(0.3);
  EXPECT_EQ(Weight(1), 70);

  lipSync->sayMediumValue = 60;
  RunFrames();
  EXPECT_EQ(Weight(1), 60);
  // The Rest level writes no weight in this mode, so the 60 of the last spoken level is still
  // there half a second later.
  ASSERT_TRUE(RunUntil([&] { return lipSync->Level() == SayLevel::Rest; }, 1));
  RunSeconds(0.5);
  EXPECT_EQ(Weight(1), 60);
  EXPECT_EQ(Vec3(Weight(0), Weight(2), Weight(3)), Vec3(0));
}

}  // namespace
}  // namespace velmo
