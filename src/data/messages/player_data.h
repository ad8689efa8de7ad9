#pragma once

#include "data/messages/field.h"

namespace velmo::UserCmd {

struct ResumeInfo {
  int RoleId = 0;
  int FinishNum = 0;  // résumé pieces drawn
};

struct TaskInfo {
  int TaskId = 0;
  int Rate = 0;   // progress towards the target
  int State = 0;  // 0 open, 1 done, 2 reward claimed
};

// The archive: a player's progress as the server keeps it. "Today" is the local date of UpTime.
struct PlayerData {
  int Diamond = 0;
  std::vector<int> Roles;  // unlocked coaches
  std::vector<int> Coats;  // unlocked costumes
  int LoveAd = 0;          // adverts ever watched on the sponsor page
  int TaskAd = 0;          // adverts ever watched for a task
  int TaskTotal = 0;       // task rewards ever claimed
  std::vector<ResumeInfo> ResumeInfos;
  std::vector<int> Tasks;  // unused
  int DayLoveAd = 0;       // adverts watched on the sponsor page today
  int UpTime = 0;          // Unix seconds, set by the server
  std::vector<TaskInfo> TaskInfos;
  int FrontCoachId = 0;
  int TrainCoachIdxun = 0;
  int TrainDayTime = 0;   // seconds trained today
  int TrainDayCount = 0;  // repetitions that the motion sensor counted today
  int Gold = 0;
  int NewModeRoleId = 0;
  std::vector<int> Courses;  // unlocked courses
};

}  // namespace velmo::UserCmd
