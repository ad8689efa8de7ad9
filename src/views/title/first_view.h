#pragma once

#include "data/config/values.h"
#include "views/view_base.h"

namespace velmo {

class ProgressBar;

// The title page, the first of every run: it shows the copy of the costume files, asks the login server for
// its notice and the latest version, has the terms accepted, and hands a tap over to the login front.
class FirstView : public ViewBase {
 public:
  // The camera's pose here and on the login pages: from the middle of the gym toward its front.
  static constexpr CameraFloatData kTitlePose{0, 1.75f, 2, 5, 0, 0, -2};

  // Empty until the page has been built.
  static Handle<FirstView> Instance();

  // Of the copy: `done` files of `total`, for the last 70 % of the bar.
  void SetProgress(int done, int total);
  // 0 to 1.
  void SetProgress(float value);

  // The steps that follow the copy: the notice, then the version check, then the tap to start.
  void OnReqNotice();
  void OnStreamFinish();
  void OnGetTimeFinish();
  // Asks the time service, and asks again for as long as it does not answer.
  void GetTime();

 private:
  void OnCreate() override;
  void OnStart() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void OnNotice(int noticeId, const std::string& text);
  void OnVersion();
  void OnAnyKeyBtn();
  void OnFixBtn();
  // A request that fails calls nothing back, so until its answer stops this the page keeps asking.
  Routine AskUntilAnswered(void (FirstView::*ask)());
  void Answered();
  void AskNotice();
  void AskVersion();
  // While the page waits for its tap, the coach of the page that the login shows next is dressed, hidden and
  // drawn once unseen, so that the page finds them ready to show: the home page's coach, or for a new player
  // the graphics check's, drawn with the looks it starts with, after the home page's coach was dressed once.
  Routine ReadyTheNextPage();

  Handle<ProgressBar> m_slider;
  RoutineId m_asking{};
  RoutineId m_getTime{};
};

}  // namespace velmo
