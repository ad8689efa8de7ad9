#pragma once

#include <memory>

#include "online/platform/ads_control.h"
#include "online/platform/front.h"

namespace velmo {

// The advert front, on a scene object named "AdsMgr". Every call does nothing when the channel has no
// control. Main thread only.
class AdsMgr : public Front<AdsMgr> {
 public:
  static constexpr char kObjectName[] = "AdsMgr";

  AdsType chanel() const { return m_chanel; }
  std::shared_ptr<AAdsControl> control;

  // Once, after the login front.
  void Init();
  // The title page loads one advert ahead.
  void PreLoadAds();
  // Types: 0 the sponsor page, 1 doubling a task's reward. Grant the reward only when `callback` gets true.
  void ShowAds(int type, AAdsControl::Verdict callback);
  void Clear();

  static void OnDispose();

 private:
  AdsType m_chanel = AdsType::Pangle;
};

}  // namespace velmo
