/*
 * Starts an exercise's clip and then changes the camera in one of two ways: by a timer routine for
 * an exercise that isn't counted, or by a chain of clip callbacks for a counted one. In the chain
 * a handler books its successor through Await, so it goes on until a callback finds the page gone
 * or hidden, or the callbacks are cleared.
 */
#include "training/explain/demonstration.h"

#include "character/assembly/character_manager.h"
#include "core/animation/animator_extension.h"
#include "data/config/sport.h"
#include "training/explain/train_coach.h"
#include "views/common/camera_buttons.h"

namespace velmo {

using ViewCommonElement::RandomCamera;

void Demonstration::PlaySport(int sportId) {
  m_sportId = sportId;
  const ConfigDataSport& sport = ConfigDataSport::Get(sportId);
  CharacterManager& coach = TrainCoach();
  const std::string& clip = m_style.sensorClips ? sport.interactionIdleClipName : sport.idleClipName;
  coach.CoachAnimator().SetBool(clip, true);  // keeps the clip going round
  // Callbacks booked for an earlier exercise would otherwise keep their own chain going beside the
  // new one.
  AnimatorExtension::ClearAllCallBack();
  if (m_style.sensorClips) {
    coach.PlayInteractionAnimator(clip, sportId);
  } else {
    coach.PlaySportAnimator(clip, sportId);
  }

  if (!sport.IsCounted()) {
    if (m_style.cameraTimer) m_page->StartRoutine(RefreshPerSecond());
    return;
  }
  m_page->After(EndOfFrame(), [this] { Await(&Demonstration::OnSportStartOnce); });
}

void Demonstration::Await(void (Demonstration::*next)()) {
  AnimatorExtension::OnOver(CharacterManager::instance()->CoachAnimator(), true,
                            [this, next, page = Handle<Component>(m_page)] {
                              // The handle is tested first because PageIsShown reads this object,
                              // which is a member of the page and is destroyed with it.
                              if (page && PageIsShown()) (this->*next)();
                            });
}

void Demonstration::OnSportStartOnce() {
  if (m_style.cameraAtEachStart) RandomCamera(m_sportId);
  // A looping clip stays in its own handler from here on. Otherwise start and finish take turns,
  // so the start handler, and its camera change, comes at every second callback.
  const bool loops = m_style.cameraAtEachLoop && ConfigDataSport::Get(m_sportId).loopSport == 1;
  Await(loops ? &Demonstration::OnLoopSportFinishOnce : &Demonstration::OnSportFinishOnce);
}

void Demonstration::OnSportFinishOnce() { Await(&Demonstration::OnSportStartOnce); }

void Demonstration::OnLoopSportFinishOnce() {
  RandomCamera(m_sportId);
  Await(&Demonstration::OnLoopSportFinishOnce);
}

Routine Demonstration::RefreshPerSecond() {
  for (int tick = 1;; ++tick) {
    co_await Seconds(1);
    if (tick % 4 == 0) RandomCamera(m_sportId);
  }
}

}  // namespace velmo
