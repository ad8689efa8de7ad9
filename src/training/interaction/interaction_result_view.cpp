/*
 * Fills the page that closes a motion-sensor exercise from its arguments and the stored training
 * time, then poses and frames the coach. It only reads saved values, so showing it again adds
 * nothing to the day's counts.
 */
#include "training/interaction/interaction_result_view.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/utility/lorvan_utility.h"
#include "data/config/sport.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"
#include "engine/ui/label.h"
#include "training/explain/train_coach.h"
#include "views/common/coach_choice.h"
#include "views/common/game_entry.h"

namespace velmo {

using namespace GlobalDefine;

void InteractionResultView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(kFrontBgm);
  // Arguments left out read as 0, so a page opened with only an exercise id shows 0 repetitions.
  const int sportId = args.empty() ? 0 : args[0];
  const int finishNumber = args.size() < 2 ? 0 : args[1];
  const int coachId = kTrainMode.UsingCoachId();

  const auto write = [this](std::string_view label, const std::string& text) {
    RequireNamed<Label>(Object(), label).SetText(text);
  };
  write("SportNameLabel", ConfigDataSport::Get(sportId).name + LanguageStr(33));
  write("NumberLabel", std::to_string(finishNumber));
  // The time does not come as an argument: InteractionTrainView::RecordTrainTiming stores it under
  // this key every second, and 0 is shown if nothing was ever stored.
  write("TimeLabel", LorvanUtility::IntToTimeStr(PlayerUtility::GetInt(kKeyThisTrainTime, 0)));
  write("EnergyLabel", LanguageStr(34));

  // A coach on the older skeleton stands as after a workout.
  CharacterManager& coach = TrainCoach();
  coach.PlayIdleAnimator(coach.character->name == kNew_DB_BaseName ? WornClothes(coachId).standClip
                                                                   : "TrainFinish");
  CameraManager::instance()->Change(-0.4f, 1.75f, 0, 5, 200, 0, -2);
}

void InteractionResultView::BindUIEventListeners() { OnTap("HomeBtn", ViewCommonElement::GoHome); }

}  // namespace velmo
