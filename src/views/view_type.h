#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Each is named after the class of its page.
enum class ViewType {
  None,
  FirstView,
  MainView,
  CameraView,
  TrainReadyView,
  FrontCoachView,
  StartTrainView,
  ResultView,
  SportExpressView,
  SportExpressTestView,
  InteractionTrainView,
  InteractionExpressView,
  TipsView,
  InteractionResultView,
  LotteryView,
  LoveView,
  TaskView,
  SetView,
  RecordView,
  LoginView,
  MakeView,
  ExpAnimTestView,
  RealNameView,
  TapTapView,
  TapTapLoginView,
  XiaoMiLoginView,
  AiGraphView,
  SelectCoachView,
  SelectCourseView,
  SignView,
  PrivacyView,
  PrivacyUserView,
};

// What a page is opened with; its header says what each place means. A flag is 0 or 1.
using ViewArgs = std::vector<int>;

namespace ViewDefine {

std::string_view Name(ViewType type);
// `None` when no page has that name.
ViewType TypeNamed(std::string_view name);
// Fails for `None`.
std::string TemplatePath(ViewType type);

}  // namespace ViewDefine

}  // namespace velmo
