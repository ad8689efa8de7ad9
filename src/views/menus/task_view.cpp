/*
 * Lists the day's tasks as rows, sends the player off to train and pays out finished tasks.
 * OnCreate makes one row per task, and TaskBarListInitData deals the tasks out to the rows afresh
 * on opening and after a claim, so a row is not tied to one task. State and progress lie in the
 * preferences under keys that include the day. A claim leads on to a dialog, whose confirm action
 * may add an advert bonus.
 */
#include "views/menus/task_view.h"

#include "character/assembly/character_manager.h"
#include "core/debuger.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "data/config/clothes.h"
#include "data/config/small_tables.h"
#include "data/config/texts.h"
#include "data/player/day_key.h"
#include "data/player/possessions.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "online/platform/ads_mgr.h"
#include "views/common/coach_choice.h"
#include "views/common/currency.h"
#include "views/common/network_time.h"
#include "views/common/toast.h"
#include "views/dialog/tips_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;
using ViewCommonElement::DiamondsText;

constexpr int kOpen = 0;
constexpr int kDone = 1;
constexpr int kClaimed = 2;

int StateOf(int taskId) {
  // The day is part of the key, so on a new day a task without a stored state starts again as
  // open.
  return PlayerUtility::GetInt(kKeyTaskState(taskId, ViewCommonElement::currentData()), 0);
}

// The same words as the record chart's axes.
std::string Unit(int type) {
  const int labelId = type == ConfigDataTask::kTrainMinutes        ? 60
                      : type == ConfigDataTask::kSensorRepetitions ? 61
                                                                   : 0;
  if (labelId == 0) return "";
  // English sets a space between the number and its unit; the other texts follow the number
  // directly.
  return IsEnglish() ? " " + LanguageStr(labelId) : LanguageStr(labelId);
}

}  // namespace

void TaskView::OnCreate() { CreatTaskBar(); }

void TaskView::CreatTaskBar() {
  const SceneObject& pattern = Object().Require("TaskBar");
  for (int order = 1; order <= ConfigDataTask::order_Dic().Count(); ++order) {
    m_bars.push_back({Card::CopyOf(pattern)});
  }
}

void TaskView::BeginShowView(const ViewArgs& args) {
  MenuPage::BeginShowView(args);
  const int coachId = kFrontMode.UsingCoachId();
  Debuger::Log("任务界面 教练{0} 服装{1}", coachId, WornClothes(coachId).id);
  // The rows stay hidden until they are filled, so that none shows the task of an earlier visit.
  for (const TaskBar& bar : m_bars) bar.card.Object().SetActive(false);
  Object().Require("LoadingTaskLabel").SetActive(true);
  TaskBarListInitData();
}

void TaskView::BindUIEventListeners() {
  MenuPage::BindUIEventListeners();
  for (const TaskBar& bar : m_bars) {
    // The row is captured by reference and its taskId read at the tap, because the same row may
    // hold another task by then. The references point into m_bars, so the vector must not grow or
    // shrink once the taps are bound.
    OnTap(RequireNamed<Control>(bar.card.Object(), "GoBtn"), [this, &bar] { OnGoBtn(bar.taskId); });
    OnTap(RequireNamed<Control>(bar.card.Object(), "GetBtn"), [this, &bar] { OnGetBtn(bar.taskId); });
  }
}

void TaskView::GetTime() {
  StopRoutine(m_timeRequest);
  m_timeRequest =
      StartRoutine(ViewCommonElement::GetTime([this] { TaskBarListInitData(); }, [this] { GetTime(); }));
}

void TaskView::TaskBarListInitData() {
  std::size_t next = 0;
  // One pass for each state gives the order of the list: with A open, B claimed and C done, the
  // rows become C, A, B. Within a state the table's order stays. A task with a different stored
  // state gets no row.
  for (const int state : {kDone, kOpen, kClaimed}) {
    for (const ConfigDataTask& task : ConfigDataTask::order_Dic()) {
      if (StateOf(task.id) == state && next < m_bars.size()) TaskBarInitData(m_bars[next++], task.id, state);
    }
  }
  // Rows left without a task are hidden, or they would keep showing their former one.
  for (; next < m_bars.size(); ++next) m_bars[next].card.Object().SetActive(false);
  RequireNamed<ScrollView>(Object(), "TaskBarScrollView").ScrollToStart();
  Object().Require("LoadingTaskLabel").SetActive(false);
}

void TaskView::TaskBarInitData(TaskBar& bar, int id, int state) {
  const ConfigDataTask& task = ConfigDataTask::Get(id);
  const Card& card = bar.card;
  bar.taskId = id;
  card.Show("FinishLabel", state == kClaimed);
  card.Show("GetBtn", state == kDone);
  card.Show("GoBtn", state == kOpen);
  // A log-in task has no progress to show, and a claimed one no longer needs it.
  card.Show("TaskTagetLabel", task.type != ConfigDataTask::kLogIn && (state == kOpen || state == kDone));
  const int progress = PlayerUtility::GetInt(kKeyTaskProgress(id, ViewCommonElement::currentData()), 0);
  const std::string unit = Unit(task.type);
  // The unit follows both numbers; a type without one reads simply as, say, 1/3.
  card.Write("TaskTagetLabel", fmt::format("{}{}/{}{}", progress, unit, task.target, unit));
  card.Write("TaskDiamondRewardLabel", "+" + std::to_string(task.diamondReward));
  card.Write("IntroduceLabel", IsEnglish() ? task.EnglishIntroduce : task.introduce);
  card.Write("TaskNameLabel", IsEnglish() ? task.EnglishName : task.name);
  card.Object().SetActive(true);
}

void TaskView::OnGoBtn(int taskId) {
  const int type = ConfigDataTask::Get(taskId).type;
  // Just these two types can be worked on by training; for the others the tap does nothing.
  if (type != ConfigDataTask::kTrainMinutes && type != ConfigDataTask::kSensorRepetitions) return;
  CharacterManager::instance()->GenerateTrainCoach();
  ShowView(ViewType::TrainReadyView);
}

// The state is stored before the reward is paid, so that a task is paid once.
void TaskView::OnGetBtn(int taskId) {
  const ConfigDataTask& task = ConfigDataTask::Get(taskId);
  PlaySound(kAward);
  PlayerUtility::SetInt(kKeyTaskState(taskId, ViewCommonElement::currentData()), kClaimed);
  PlayerUtility::AddInt(kKeyTaskFinishTotalNum, 1);
  // CastDiamond takes a cost, so a negative amount pays in: a reward of 50 is passed as -50.
  ViewCommonElement::CastDiamond(-task.diamondReward);
  // Moves the task among the claimed rows before the dialog opens. This may give the tapped row
  // another task, but taskId came in by value and still names the claimed one.
  TaskBarListInitData();
  TipsView::Show({.title = LanguageStr(95),
                  .content = fmt::format("{} {}\n{} {}\n{} {}", IsEnglish() ? task.EnglishName : task.name,
                                         LanguageStr(96), LanguageStr(97), DiamondsText(task.diamondReward),
                                         LanguageStr(98), DiamondsText(kAdBonus)),
                  .confirmLabel = LanguageStr(99) + DiamondsText(kAdBonus),
                  .cancelLabel = LanguageStr(100) + DiamondsText(kAdBonus),
                  .confirmAction = "DoubleTaskReward"});
}

void TaskView::DoubleTaskReward(TipsView& dialog) {
  // The handle lets the callback notice that the dialog has gone while the advert ran. Without a
  // reward or without the dialog, nothing is paid or counted.
  AdsMgr::Instance().ShowAds(1, [dialog = Handle(dialog)](bool rewarded) {
    if (rewarded && dialog) WatchAdSuccess(*dialog);
  });
}

// A flat bonus, whatever the task paid.
void TaskView::WatchAdSuccess(TipsView& dialog) {
  // The advert is counted twice, under the day's key and in the running total.
  PlayerUtility::AddInt(kKeyWatchTaskAdNumber(ViewCommonElement::currentData()), 1);
  PlayerUtility::AddInt(kKeyWatchTaskAdTotalNumber, 1);
  ViewCommonElement::CastDiamond(-kAdBonus);
  PlaySound(kAward);
  Toast(LanguageStr(118) + DiamondsText(kAdBonus));
  dialog.ReturnParent();
}

}  // namespace velmo
