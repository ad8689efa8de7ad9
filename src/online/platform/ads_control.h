#pragma once

#include <functional>
#include <memory>

namespace velmo {

// The advert channels. Only the second has a control.
enum class AdsType { Yomob = 0, Pangle = 1 };

// One advert channel's rewarded videos.
class AAdsControl {
 public:
  using Verdict = std::function<void(bool rewarded)>;

  virtual ~AAdsControl() = default;

  virtual void Init() = 0;
  // `callback`, which may be empty, hears whether an advert is ready.
  virtual void PreLoad(Verdict callback) = 0;
  // `callback` hears whether the reward was earned; an advert that could not be loaded never answers.
  virtual void ShowAds(int type, Verdict callback) = 0;
  virtual void Clear() = 0;

  static bool getScreenOrientationConfig();
};

namespace AdsCache {

// Nothing for a channel without a control.
std::shared_ptr<AAdsControl> GetControl(AdsType chanel);

}  // namespace AdsCache

}  // namespace velmo
