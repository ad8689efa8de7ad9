/*
 * Turns view types into names and template paths, and names back into types. The names sit in one
 * table indexed by the enum's value, so both directions rely on the same order.
 */
#include "views/view_type.h"

#include <algorithm>

#include "engine/base/error.h"

namespace velmo::ViewDefine {
namespace {

// The order must follow ViewType exactly: MainView has the value 2 and is read from index 2. The
// assertion below compares only the counts, so two swapped names would still compile.
constexpr std::string_view kNames[] = {
    "None",
    "FirstView",
    "MainView",
    "CameraView",
    "TrainReadyView",
    "FrontCoachView",
    "StartTrainView",
    "ResultView",
    "SportExpressView",
    "SportExpressTestView",
    "InteractionTrainView",
    "InteractionExpressView",
    "TipsView",
    "InteractionResultView",
    "LotteryView",
    "LoveView",
    "TaskView",
    "SetView",
    "RecordView",
    "LoginView",
    "MakeView",
    "ExpAnimTestView",
    "RealNameView",
    "TapTapView",
    "TapTapLoginView",
    "XiaoMiLoginView",
    "AiGraphView",
    "SelectCoachView",
    "SelectCourseView",
    "SignView",
    "PrivacyView",
    "PrivacyUserView",
};
static_assert(std::size(kNames) == static_cast<int>(ViewType::PrivacyUserView) + 1);

ViewType FolderOf(ViewType type) {
  // This template lies in another page's folder, giving
  // "Prefabs/UI/SportExpressView/SportExpressTestView".
  if (type == ViewType::SportExpressTestView) return ViewType::SportExpressView;
  if (type == ViewType::PrivacyUserView) return ViewType::PrivacyView;
  return type;
}

}  // namespace

std::string_view Name(ViewType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative value becomes a huge index in the unsigned cast, so this one comparison covers both
  // ends.
  if (index >= std::size(kNames)) Fail("there is no view type {}", static_cast<int>(type));
  return kNames[index];
}

ViewType TypeNamed(std::string_view name) {
  const auto* const found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? ViewType::None : static_cast<ViewType>(found - kNames);
}

std::string TemplatePath(ViewType type) {
  if (type == ViewType::None) Fail("view type None has no page");
  return fmt::format("Prefabs/UI/{}/{}", Name(FolderOf(type)), Name(type));
}

}  // namespace velmo::ViewDefine
