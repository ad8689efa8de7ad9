/*
 * Translates between the archive and the integers of the preference store. Apply writes an archive
 * into the store and Collect builds one from it, both through the same tables and key functions,
 * so that what one stores the other finds again. The per-day keys depend on the day key, which
 * Apply therefore sets before anything else. UpTime and Tasks stay at their defaults in a
 * collected archive.
 */
#include "data/player/archive.h"

#include "core/player_utility.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/small_tables.h"
#include "data/player/day_key.h"

namespace velmo::Archive {
namespace {

using namespace GlobalDefine;
using PlayerUtility::GetInt;
using PlayerUtility::SetInt;
using UserCmd::PlayerData;
using ViewCommonElement::currentData;

// A field that is simply one preference.
struct Number {
  int PlayerData::*field;
  std::string key;
  int unset = 0;  // stands in for a missing key, and for a 0 from the server
};

// Rebuilt on each call because three keys contain the current day; a kept table would go on using
// an old day's keys.
std::vector<Number> Numbers() {
  return {
      {&PlayerData::Diamond, kKeyDiamond},
      {&PlayerData::Gold, kKeyGold},
      {&PlayerData::LoveAd, kKeyWatchLoveAdTotalNumber},
      {&PlayerData::TaskAd, kKeyWatchTaskAdTotalNumber},
      {&PlayerData::TaskTotal, kKeyTaskFinishTotalNum},
      {&PlayerData::DayLoveAd, kKeyWatchAdNumber(currentData())},
      {&PlayerData::TrainDayTime, kKeyDataTrainTime(currentData())},
      {&PlayerData::TrainDayCount, kKeyDataTrainNumber(currentData())},
      {&PlayerData::FrontCoachId, kKeyFrontModeUsingCoachId, 7},
      {&PlayerData::TrainCoachIdxun, kKeyTrainModeUsingCoachId, 1},
      {&PlayerData::NewModeRoleId, kKeyNewTrainModeUsingCoachId, 7},
  };
}

using LockKey = std::string (*)(int id);

int FirstLock(const auto& row) { return row.locked; }
// Chosen over the template for courses, which therefore all start locked.
int FirstLock(const ConfigDataCourse&) { return 1; }

template <class Row>
void ApplyLocks(LockKey keyOf, const std::vector<int>& unlocked) {
  // The first pass relocks what an earlier account had opened, the second opens what the archive
  // lists. A row whose own lock is 0 stays open even if the archive omits it.
  for (const Row& row : Row::id_Dic()) SetInt(keyOf(row.id), FirstLock(row));
  for (const int id : unlocked) SetInt(keyOf(id), 0);
}

template <class Row>
std::vector<int> CollectUnlocked(LockKey keyOf) {
  std::vector<int> unlocked;
  for (const Row& row : Row::id_Dic()) {
    // A key never written falls back to the table's lock, so items free from the start are
    // collected too.
    if (GetInt(keyOf(row.id), FirstLock(row)) == 0) unlocked.push_back(row.id);
  }
  return unlocked;
}

// The choice of costume stays on the device, and may name one that this account does not own.
void RepairCostumeChoices() {
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    const std::string key = kKeyCoachUsingClothesId(coach.id);
    const ConfigDataClothes* const chosen = ConfigDataClothes::Find(GetInt(key, coach.defaultClothesId));
    // The null test comes first, since the lock check needs the row. The locks must already be the
    // new account's here.
    if (!chosen || GetInt(kKeyClothesIsLocked(chosen->id), chosen->locked) == 1)
      SetInt(key, coach.defaultClothesId);
  }
}

void ApplyTask(const UserCmd::TaskInfo& task) {
  SetInt(kKeyTaskState(task.TaskId, currentData()), task.State);
  SetInt(kKeyTaskProgress(task.TaskId, currentData()), task.Rate);
}

}  // namespace

void Apply(const PlayerData& archive) {
  ViewCommonElement::GetTime(archive.UpTime);
  // A 0 for FrontCoachId is stored as 7, while a 0 for Diamond stays 0.
  for (const auto& [field, key, unset] : Numbers()) SetInt(key, archive.*field != 0 ? archive.*field : unset);

  ApplyLocks<ConfigDataCoach>(kKeyCoachIsLocked, archive.Roles);
  ApplyLocks<ConfigDataClothes>(kKeyClothesIsLocked, archive.Coats);
  ApplyLocks<ConfigDataCourse>(kKeyCourseIsLocked, archive.Courses);
  RepairCostumeChoices();

  // Coaches missing from the archive would otherwise keep their previous count.
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) SetInt(kKeyCoachResumeNumber(coach.id), 0);
  for (const auto& resume : archive.ResumeInfos)
    SetInt(kKeyCoachResumeNumber(resume.RoleId), resume.FinishNum);
  // State and Rate default to 0, which resets the day's tasks before the archive's are written
  // over them.
  for (const ConfigDataTask& task : ConfigDataTask::id_Dic()) ApplyTask({.TaskId = task.id});
  for (const auto& task : archive.TaskInfos) ApplyTask(task);
}

PlayerData Collect() {
  PlayerData archive{.Roles = CollectUnlocked<ConfigDataCoach>(kKeyCoachIsLocked),
                     .Coats = CollectUnlocked<ConfigDataClothes>(kKeyClothesIsLocked),
                     .Courses = CollectUnlocked<ConfigDataCourse>(kKeyCourseIsLocked)};
  for (const auto& [field, key, unset] : Numbers()) archive.*field = GetInt(key, unset);
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    archive.ResumeInfos.push_back({coach.id, GetInt(kKeyCoachResumeNumber(coach.id))});
  }
  for (const ConfigDataTask& task : ConfigDataTask::id_Dic()) {
    archive.TaskInfos.push_back({.TaskId = task.id,
                                 .Rate = GetInt(kKeyTaskProgress(task.id, currentData())),
                                 .State = GetInt(kKeyTaskState(task.id, currentData()))});
  }
  return archive;
}

}  // namespace velmo::Archive
