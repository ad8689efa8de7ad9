/*
 * Builds a fixed archive of a far advanced player, the same at each call.
 */
#pragma once

#include "data/messages/player_data.h"

namespace velmo {

// Of a player who has unlocked everything.
inline UserCmd::PlayerData VeteranArchive() {
  // Designated initialisers must follow the order in which PlayerData declares its members; those
  // not named keep their defaults.
  UserCmd::PlayerData archive{.Diamond = 2500,
                              .LoveAd = 310,
                              .TaskAd = 120,
                              .TaskTotal = 900,
                              .DayLoveAd = 3,
                              .UpTime = 1'717'243'200,
                              .FrontCoachId = 7,
                              .TrainCoachIdxun = 1,
                              .TrainDayTime = 1260,
                              .TrainDayCount = 45,
                              .Gold = 18'000,
                              .NewModeRoleId = 7};
  for (int id = 1; id <= 30; ++id) archive.Coats.push_back(id);
  for (int id = 1; id <= 10; ++id) {
    archive.Roles.push_back(id);
    archive.ResumeInfos.push_back({id, 20});
  }
  for (int id = 1; id <= 8; ++id) {
    archive.Courses.push_back(id);
    // The second number grows with the id and the third cycles through 1, 2 and 0: id 3 gives {3,
    // 120, 0}.
    archive.TaskInfos.push_back({id, 40 * id, id % 3});
  }
  return archive;
}

}  // namespace velmo
