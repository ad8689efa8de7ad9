/*
 * Counts a coach's tips for an exercise by asking the resource store for one numbered clip after
 * another.
 */
#include "views/common/voice_tips.h"

#include "core/sound/sounds.h"
#include "data/config/sport.h"
#include "data/config/texts.h"
#include "engine/audio/audio_clip.h"
#include "engine/resource/resource_store.h"

namespace velmo::ViewCommonElement {

int TipNumber(int coachId, int sportId) {
  const std::string stem = ConfigDataSport::Get(sportId).soundName + "Tip";
  int count = 0;
  // The count stops at the first gap: with Tip, Tip2 and Tip4 present it is 2.
  while (count < kMostTips &&
         Resources().Exists<AudioClip>(GlobalDefine::kSoundRoot +
                                       GlobalDefine::kKeyCv(coachId, stem + TipSuffix(count + 1)))) {
    ++count;
  }
  return count;
}

std::string TipSuffix(int number) { return number == 1 ? "" : std::to_string(number); }

}  // namespace velmo::ViewCommonElement
