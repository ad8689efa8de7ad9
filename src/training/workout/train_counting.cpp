// How the workout counts, and what the coach says while it does.
//
// A repetition is seen in the coach's animator: each one leaves the state in which it began, so a start
// callback and a finish callback arm each other (a looping exercise counts every loop end instead). A
// repetition that began before "Start" does not count. Seconds come from a routine on game time.

#include <algorithm>

#include "character/assembly/character_manager.h"
#include "core/animation/animator_extension.h"
#include "core/debuger.h"
#include "core/sound/sounds.h"
#include "data/config/sport.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "training/workout/start_train_view.h"
#include "views/common/camera_buttons.h"

namespace velmo {
namespace {

using namespace GlobalDefine;
using namespace ViewCommonElement;

// The count goes round at forty, which is the clip "0".
constexpr int kCountClips = 40;

bool CoachIsSpeaking() {
  const Handle<SceneObject> head = CharacterManager::instance()->head;
  const Handle<AudioSource> voice = head ? head->Get<AudioSource>() : nullptr;
  return voice && voice->IsPlaying();
}

// What follows "Tip" in the name of a tip, counted from 1.
std::string TipSuffix(int number) { return number == 1 ? "" : std::to_string(number); }

void ChangeCamera(int sportId) {
  if (IsAutoCamera()) RandomCamera(sportId);
}

}  // namespace

Routine StartTrainView::StartCounting() {
  if (!CurrentSport().IsCounted()) {
    currentTrainTimeCoroutine = StartRoutine(RefreshPerSecond());
    co_return;
  }
  co_await EndOfFrame();
  Arm(&StartTrainView::OnSportStartOnce);
}

void StartTrainView::Arm(Callback callback) {
  AnimatorExtension::OnOver(CharacterManager::instance()->CoachAnimator(), true,
                            [page = Handle<StartTrainView>(*this), callback] {
                              if (page) ((*page).*callback)();
                            });
}

void StartTrainView::StopTrainTime() {
  StopRoutine(std::exchange(currentTrainTimeCoroutine, RoutineId::None));
}

// A repetition begins.
void StartTrainView::OnSportStartOnce() {
  if (!IsLive()) return;
  _sportStartState = false;
  ChangeCamera(currentSportId);
  if (trainState) {
    _sportStartState = true;
    FinishNumLabel->SetText(std::to_string(currentFinishSportNum + 1));
    SpeakCount(currentFinishSportNum + 1);
    ChooseTip(currentFinishSportNum + 1);
  }
  Arm(CurrentSport().loopSport == 1 ? &StartTrainView::OnLoopSportFinishOnce
                                    : &StartTrainView::OnSportFinishOnce);
}

void StartTrainView::OnSportFinishOnce() {
  if (!IsLive()) return;
  if (!trainState || !_sportStartState) return Arm(&StartTrainView::OnSportStartOnce);
  ++currentFinishSportNum;
  Debuger::Log(currentFinishSportNum);
  if (currentFinishSportNum < CurrentSport().targetValue) Arm(&StartTrainView::OnSportStartOnce);
}

// One loop has ended, and the next begins.
void StartTrainView::OnLoopSportFinishOnce() {
  if (!IsLive()) return;
  ChangeCamera(currentSportId);
  if (trainState) {
    if (++currentFinishSportNum == CurrentSport().targetValue) return;
    FinishNumLabel->SetText(std::to_string(currentFinishSportNum + 1));
    SpeakCount(currentFinishSportNum + 1);
    ChooseTip(currentFinishSportNum + 1);
  }
  Arm(&StartTrainView::OnLoopSportFinishOnce);
}

// While the coach is still speaking, only the tick.
void StartTrainView::SpeakCount(int repetition) {
  PlaySound(kCount2);
  if (!CoachIsSpeaking()) PlayCv(Cv(std::to_string(repetition % kCountClips)));
}

// With one tip or none, it comes halfway; with more, at the exercise's tip counts in their shuffled order.
void StartTrainView::ChooseTip(int repetition) {
  if (currentTipNumber < 2) {
    if (repetition == CurrentSport().targetValue / 2) StartRoutine(PlayTip(1, ""));
    return;
  }
  if (const std::optional<std::string> suffix = NextTip(repetition)) StartRoutine(PlayTip(1, *suffix));
}

// Once the last tip of the order is reached, it is repeated.
std::optional<std::string> StartTrainView::NextTip(int count) {
  if (std::ranges::find(CurrentSport().tipKey, count) == CurrentSport().tipKey.end()) return std::nullopt;
  if (currentTipIndex >= std::ssize(currentTipOrderList)) return std::nullopt;
  const int tip = currentTipOrderList[currentTipIndex];
  if (currentTipIndex < std::ssize(currentTipOrderList) - 1) ++currentTipIndex;
  return TipSuffix(tip);
}

// Of the exercise that is current when it is spoken.
Routine StartTrainView::PlayTip(int afterTime, std::string randomTipStr) {
  co_await Seconds(afterTime);
  PlayCvQueue(Cv(CurrentSport().soundName + "Tip" + randomTipStr));
}

// Before "Start" it only moves the camera, every four seconds. A tip takes the place of a time cue that falls
// in the same second; the "Left3Second" line says five.
Routine StartTrainView::RefreshPerSecond() {
  const ConfigDataSport& sport = CurrentSport();
  for (int time = 0, cameraTime = 0;; ++cameraTime) {
    if (trainState) {
      currentFinishSportNum = time;
      FinishNumLabel->SetText(std::to_string(time));
      if (time != 0) PlaySound(kCount2);

      std::optional<std::string> tip;
      if (currentTipNumber < 2) {
        if (time == sport.targetValue / 2) tip = "";
      } else {
        tip = NextTip(time);
      }
      if (tip) {
        PlayCvQueue(Cv(sport.soundName + "Tip" + *tip));
      } else if (time + 10 == sport.targetValue) {
        PlayCv(Cv("Left10Second"));
      } else if (time + 5 == sport.targetValue) {
        PlayCv(Cv("Left3Second"));
      }
      ++time;
    }
    if (cameraTime != 0 && cameraTime % 4 == 0) ChangeCamera(currentSportId);
    co_await Seconds(1);
  }
}

}  // namespace velmo
