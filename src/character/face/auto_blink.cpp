/*
 * Runs each blink through closing, half closed and open. The dice set isBlink, RunTimer picks the
 * phase, and OnLateUpdate moves the eye and brow weights toward that phase's target. The two
 * depend on each other: the timer waits until both weights show closed eyes, and the blink ends
 * only once both are open again.
 */
#include "character/face/auto_blink.h"

#include "engine/host/random.h"
#include "engine/host/time.h"
#include "engine/scene/fields.h"

namespace velmo {

void AutoBlink::Describe(FieldList& fields) {
  fields.Add("isActive", isActive);
  fields.Add("timeBlink", timeBlink);
  fields.Add("threshold", threshold);
  fields.Add("interval", interval);
}

void AutoBlink::ResetTimer() {
  m_timerStarted = false;
  m_timeRemaining = timeBlink;
}

// Not once at the start: hiding the coach ends the routine.
void AutoBlink::OnEnable() {
  if (IsRunning(m_dice)) return;
  ResetTimer();
  m_dice = StartRoutine(RandomChange());
}

Routine AutoBlink::RandomChange() {
  for (;;) {
    // A throw during a blink changes nothing, as the flag is already set.
    if (Random::Value() > threshold) isBlink = true;
    co_await Seconds(interval);
  }
}

void AutoBlink::RunTimer(float halfShare) {
  if (!m_timerStarted) {
    m_eyeStatus = Status::Close;
    return;
  }
  m_timeRemaining -= Time::Delta();
  // With 0.4 seconds and a share of 0.3, the eyes stay closed for 0.28 seconds and half closed for
  // the last 0.12.
  if (m_timeRemaining <= timeBlink * halfShare)
    m_eyeStatus = m_timeRemaining <= 0 ? Status::Open : Status::HalfClose;
}

void VelmoBlendShapeAutoBlink::Describe(FieldList& fields) {
  AutoBlink::Describe(fields);
  fields.Add("ecEye", ecEye);
  fields.Add("ecEyeBrow", ecEyeBrow);
  fields.Add("ratio_Close", ratio_Close);
  fields.Add("ratio_HalfClose", ratio_HalfClose);
  fields.Add("ratio_Open", ratio_Open);
  fields.Add("speed", speed);
}

void VelmoBlendShapeAutoBlink::OnLateUpdate() {
  if (!isActive || !isBlink) return;
  const float targets[] = {ratio_Close, ratio_HalfClose, ratio_Open};
  float& eye = ecEye->Def_cl();
  float& brow = ecEyeBrow->Def_cl();
  for (float* value : {&eye, &brow})
    *value = std::trunc(Lerp(*value, targets[static_cast<int>(m_eyeStatus)], speed));

  // Truncation stops short of the target: toward 100 at speed 0.5 the weights go 50, 75, 87, 93,
  // 96, 98, 99 and stay there, so a test for 100 would never pass.
  if (m_eyeStatus == Status::Close && eye > 98 && brow > 98) m_timerStarted = true;
  if (m_eyeStatus == Status::Open && eye <= 1 && brow <= 1) {
    isBlink = false;
    ResetTimer();
  }
}

}  // namespace velmo
