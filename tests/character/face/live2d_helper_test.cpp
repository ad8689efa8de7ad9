/*
 * Sends a mouth parameter through the bridge and checks that it reaches the model or that one
 * exact error says why not. The bridge finds a component by type name on its own object and the
 * model in a field of it by name, and the cases get one of these wrong at a time.
 */
#include "character/face/live2d_helper.h"

#include "character/face/live2d_model.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Live2DBridge : public EngineTest {};

TEST_F(Live2DBridge, SaysWhatIsMissingAndOtherwiseReachesTheModelAFrameAfterItsStart) {
  const struct {
    const char* typeName;
    const char* fieldName;
    bool runtime;  // stays once it is there
    const char* error;
  } cases[] = {
      {"Live2DModelHolder", "model", false,
       "[LipSyncLive2DHelper] The Live2D libraries were not found under the name \"Live2DModel\"."},
      {"Cubism", "model", true,
       "[LipSyncLive2DHelper] Type not found. Make sure you have specified the correct type name, including "
       "its namespace."},
      {"Live2DModelHolder", "moodel", true,
       "[LipSyncLive2DHelper] Field not found. Make sure you have specified the correct field name."},
      {"Live2DModelHolder", "model", true, nullptr},
  };
  for (const auto& [typeName, fieldName, runtime, error] : cases) {
    // The first case needs the model's type to be unknown, so it has to stay first: the
    // registration lasts through the cases that follow.
    if (runtime) Service<ComponentTypes>().Add<Live2DModel>();
    SceneObject& object = SceneObject::Create("Face");
    const Handle<Live2DModel> model = SceneObject::Create("Model").Add<Live2DModel>();
    object.Add<Live2DModelHolder>().model = model->Object();
    auto& bridge = object.Add<LipSyncLive2DHelper>();
    bridge.componentTypeName = typeName;
    bridge.live2DModelFieldName = fieldName;

    RunFrames();
    bridge.SetParamFloat("MouthOpen", 0.5f);
    RunFrames();
    bridge.SetParamFloat("MouthOpen", 0.75f);
    if (error) {
      // Two calls were made, but the error is reported once.
      EXPECT_THAT(TakeErrors(), ElementsAre(error)) << typeName << "." << fieldName;
      EXPECT_THAT(model->calls, IsEmpty());
    } else {
      // The 0.5 sent a frame earlier does not arrive, neither at once nor later; the 0.75 is the
      // first call to reach the model.
      EXPECT_THAT(model->calls, ElementsAre(std::pair("MouthOpen", 0.75f)));
    }
  }
}

}  // namespace
}  // namespace velmo
