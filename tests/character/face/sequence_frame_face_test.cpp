#include "character/face/sequence_frame_face.h"

#include "character/component_types.h"
#include "character/face/amplitude_lip_sync.h"
#include "engine/scene/template.h"
#include "support/drawing_test.h"
#include "support/tone.h"

namespace velmo {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;

constexpr int kCellEdge = 8;
constexpr Pixel kPlain{255, 0, 255, 255};  // reads as cell 17

// Four rows of four cells, each of one colour whose red tells its number.
std::string AtlasFile() {
  Image atlas({4 * kCellEdge, 4 * kCellEdge});
  for (int y = 0; y < atlas.size.y; ++y) {
    for (int x = 0; x < atlas.size.x; ++x) {
      const int cell = 1 + x / kCellEdge + 4 * (y / kCellEdge);
      atlas.At(x, y) = Pixel(15 * cell, 0, 255 - 15 * cell, 255);
    }
  }
  return atlas.ToPng();
}

// A flat face 2 away: the eyes above, the mouth below, each a quad that fills a quarter of the screen's
// width. Its voice is half a second of a steady tone, which is loud enough for the medium mouth.
class SequenceFrameFaceDrawing : public DrawingTest {
 protected:
  SequenceFrameFaceDrawing() {
    AddCharacterComponents(Service<ComponentTypes>());
    WriteResource("Face/Atlas.png", AtlasFile());
    WriteResource("Face/Plain.png", Image({1, 1}, kPlain).ToPng());
    WriteResource("Tone.ogg", ToneFile());
    WriteResource("Face/Blink.json", R"({"length": 1})");
    WriteResource("Face/Timelines.json", R"({"AnimatorExpressionList": [{"animationName": "Blink",
        "timelength": 2, "list": [
          {"index_Eye_L": 4, "index_Eye_R": 5, "index_Mouth": 6, "UseImageIndex_Mouth": -1, "waitTime": 0.25},
          {"index_Eye_L": 7, "index_Eye_R": 8, "index_Mouth": 9, "waitTime": 0.75},
          {"index_Eye_L": 7, "index_Eye_R": 8, "UseImageIndex_Mouth": 5, "waitTime": 1}]},
        {"animationName": "Talk", "timelength": 1, "list": [{"index_Mouth": 9, "waitTime": 1}]}]})");
    const std::string atlas = R"({"items": [{"EmotionTexture": "Face/Atlas"}]})";
    const std::string mouths =
        R"({"items": [{"EmotionTexture": "Face/Atlas"}, {"EmotionTexture": "Face/Plain", "row": 1, "column": 1}]})";
    face = Build(R"({"ClipPlayer": {"clips": ["Face/Blink"]}, "AudioSource": {"clip": "Tone"},
        "VelmoSequenceFrameControlHelper": {"Eye_L": "EyeL", "Eye_R": "EyeR", "Mouth": "Mouth",
          "Atlas_Eye": )" +
                 atlas + R"(, "Atlas_Mouth": )" + mouths + R"(,
          "animation2ExpressionData": "Face/Timelines"},
        "VelmoSequenceFrameLipSync2D": {"audioSource": ".", "EmotionControl": ".",
          "sayRestIndex": 13, "saySmallIndex": 14, "sayMediumIndex": 15, "sayLargeIndex": 16},
        "children": [{"name": "EyeL", "position": [-1, 1, 2]}, {"name": "EyeR", "position": [1, 1, 2]},
          {"name": "Mouth", "position": [0, -1, 2]}]})")
               .Get<VelmoSequenceFrameControlHelper>();
    for (const char* part : {"EyeL", "EyeR", "Mouth"}) {
      auto& quad = face->Object().Require(part).Add<MeshRenderer>();
      quad.mesh = Mesh::Quad();
      quad.materials = {Material::WithShader("SequenceFrame")};
    }
    RunFrames();
  }

  // The cells that the left eye, the right eye and the mouth show.
  static std::vector<int> Cells() {
    const Image shot = Shot();
    std::vector<int> cells;
    for (const Vec2 place : {Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0, -0.5f)}) {
      const Color color = ColorAt(shot, place);
      cells.push_back(color.a > 0 && color.b > 0 ? static_cast<int>(std::lround(color.r * 255 / 15)) : 0);
    }
    return cells;
  }

  // The frames of the left eye, as its material holds them, each with the number of frames it lasts.
  std::vector<std::pair<int, int>> EyeCourse(int frames) {
    const Properties& eye = face->Eye_L->Get<MeshRenderer>()->materials[0]->properties;
    std::vector<std::pair<int, int>> course;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      const auto cell = static_cast<int>(eye.Float("_Index"));
      if (course.empty() || course.back().first != cell) course.emplace_back(cell, 0);
      ++course.back().second;
    }
    return course;
  }

  Handle<VelmoSequenceFrameControlHelper> face;
};

TEST_F(SequenceFrameFaceDrawing, ATimelineShowsItsKeysAndEndsOnItsFirst) {
  EXPECT_THAT(Cells(), ElementsAre(1, 2, 1));
  face->PlayExpression("Smile");  // no timeline
  face->PlayExpression("Talk");   // no clip
  RunFrames();
  EXPECT_THAT(Cells(), ElementsAre(1, 2, 1));

  face->PlayExpression("Blink");
  RunFrames();
  EXPECT_THAT(Cells(), ElementsAre(4, 5, 6));
  RunSeconds(0.25);
  EXPECT_THAT(Cells(), ElementsAre(7, 8, 9));
  RunSeconds(0.75);
  EXPECT_THAT(Cells(), ElementsAre(7, 8, 17));  // atlas items beyond the last are the last
  RunSeconds(1);
  EXPECT_THAT(Cells(), ElementsAre(4, 5, 6));
  RunSeconds(0.5);  // a timeline that looped would be on its second key again
  EXPECT_THAT(Cells(), ElementsAre(4, 5, 6));
}

TEST_F(SequenceFrameFaceDrawing, TheVoiceTakesTheMouthWhileItSounds) {
  face->PlayExpression("Blink");
  face->Object().Get<VelmoSequenceFrameLipSync2D>()->Play();
  RunSeconds(0.2);
  EXPECT_THAT(Cells(), ElementsAre(4, 5, 15));
  RunSeconds(0.2);
  EXPECT_THAT(Cells(), ElementsAre(7, 8, 15));
  RunSeconds(0.3);
  EXPECT_THAT(Cells(), ElementsAre(7, 8, 9));
}

TEST_F(SequenceFrameFaceDrawing, ABlinkShowsWhatIsLeftOfTheCycle) {
  auto& blink = face->Object().Add<VelmoSequenceFrameAutoBlink>();
  blink.threshold = 1;  // no blinks by chance
  blink.isBlink = false;
  EXPECT_THAT(Cells(), ElementsAre(1, 2, 1));

  blink.ResetTimer();
  RunSeconds(0.1);
  blink.isBlink = true;
  // 0.22 s closed and 0.08 s half closed, to a frame.
  const auto lasting = [](int cell, int frames) { return Pair(cell, AllOf(Ge(frames - 1), Le(frames + 1))); };
  EXPECT_THAT(EyeCourse(60), ElementsAre(lasting(7, 13), lasting(15, 5), Pair(1, _)));
}

TEST_F(SequenceFrameFaceDrawing, TheFaceFollowsTheHeadBoneAndReturnsWhenLetGo) {
  SceneObject& root = SceneObject::Create("Root", face->Object());
  root.SetLocalPosition({0, 0.1f, 0});
  SceneObject& bone = SceneObject::Create("Head");
  bone.SetLocal({{3, 4, 5}, FromEuler({0, 90, 0}), Vec3(1)});
  face->Root_Eye_Mouth = root;
  face->HeadBone = bone;
  face->IsAttathBone = true;
  RunFrames();
  EXPECT_EQ(root.Position(), bone.Position());

  face->IsAttathBone = false;
  RunFrames();
  EXPECT_EQ(root.LocalPosition(), Vec3(0, 0.1f, 0));
  face->IsAttathBone = true;
  bone.Destroy();
  RunFrames(2);
  EXPECT_FALSE(face->IsAttathBone);
}

}  // namespace
}  // namespace velmo
