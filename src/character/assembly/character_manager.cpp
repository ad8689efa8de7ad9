/*
 * Builds the coach the player has chosen and swaps a costume layer when an exercise calls for it.
 * The three coach methods read a stored coach id, get the costume's file name from WornFile and
 * pass it with the body to GenerateCharacter, which silences the voice and goes on to Dress. Dress
 * lets ccg read the description first and build from it second. ShowSkirt calls Dress directly, so
 * speech goes on. m_lastSportId links the two paths: a full build sets it to 0, and ShowSkirt
 * compares the next exercise with it.
 */
#include "character/assembly/character_manager.h"

#include "character/assembly/change_clothes_generate.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/sound/sounds_manager.h"
#include "core/utility/string_utility.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/sport.h"
#include "data/player/possessions.h"
#include "engine/audio/audio_source.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

constexpr int kDefaultCourseCoachId = 7;
constexpr char kUndressedSuffix[] = "_no";

int FirstCoachId() { return ConfigDataCoach::order_Dic()[1].id; }

// A stored choice that names no coach is replaced by the default.
const ConfigDataCoach& ChosenCoach(std::string_view key, int defaultId) {
  // The default is written to the store, so the second read below returns it instead of the id
  // that has no row.
  if (!ConfigDataCoach::Find(PlayerUtility::GetInt(key, defaultId))) PlayerUtility::SetInt(key, defaultId);
  return ConfigDataCoach::Get(PlayerUtility::GetInt(key, defaultId));
}

// A costume that has no undressed form goes back to being worn whole.
const std::string& WornFile(const ConfigDataCoach& coach, bool testFile) {
  const ConfigDataClothes& clothes = WornClothes(coach.id);
  // Stored before ClothesFile is called, so that a choice depending on this state sees the
  // corrected value.
  if (clothes.clothNoDressData.empty()) PlayerUtility::SetInt(kKeyClothesState(clothes.id), 1);
  return ClothesFile(clothes, testFile);
}

// Zero is answered before the table is asked, so it needs no row there.
bool AllowsSkirt(int sportId) { return sportId == 0 || ConfigDataSport::Get(sportId).enableSkirt == 1; }

}  // namespace

void CharacterManager::OnAwake() {
  phone = Object().Require("Phone");
  leftDumbbell = Object().Require("LeftDumbbell");
  rightDumbbell = Object().Require("RightDumbbell");
  chair = Object().Require("Chair");
  longStool = Object().Find("LongStool");
  roundStool = Object().Find("RoundStool");
  ccg = Object().Get<ChangeClothesGenerate>();
}

void CharacterManager::Adopt(SceneObject& skeleton) {
  character = skeleton;
  bustPoint = skeleton.Require("cf_d_bust00");
  waistPoint = skeleton.Require("cf_j_waist01");
  siriPoint = skeleton.Require("cf_j_waist02");
  // The bone names carry the coach's own sides and the fields the player's, so the bone ending in
  // _R goes to LegLPoint.
  LegLPoint = skeleton.Require("cf_j_leg01_R");
  LegRPoint = skeleton.Require("cf_j_leg01_L");
}

void CharacterManager::GenerateCharacter(const std::string& clothesName, const std::string& bodyName) {
  StopCv();
  Dress(clothesName, bodyName);
  // Fresh clothes are worn whole, as when standing about; the next exercise takes off what it must.
  m_lastSportId = 0;
}

void CharacterManager::Dress(const std::string& clothesName, const std::string& bodyName) {
  // Read before anything is touched: on failure characterName, the model and its visibility stay
  // as they were.
  if (!ccg->ReadJson(clothesName)) return;
  characterName = PlayerUtility::GetInt(kUseDefaultOrMake(bodyName)) == 0 ? bodyName : bodyName + kMakeSuffix;
  // Dressing ends a Hide, so a hidden coach is switched on again before the build.
  if (character) character->SetActive(true);
  ccg->GenerateCharacter(character, true);
}

void CharacterManager::GenerateCharacter() {
  if (!character) return Log::Error("目前还没有角色");
  ccg->GenerateCharacter(character, true);
}

void CharacterManager::GenerateFrontCoach() {
  const ConfigDataCoach& coach = ChosenCoach(kKeyFrontModeUsingCoachId, FirstCoachId());
  GenerateCharacter(WornFile(coach, false), coach.bodyData);
}

void CharacterManager::ShowFrontCoach() {
  if (!character) return GenerateFrontCoach();
  if (character->ActiveSelf()) return;
  character->SetActive(true);
  const Handle<SoundsManager> sounds = SoundsManager::Existing();
  const Handle<AudioSource> voice = head ? head->Get<AudioSource>() : nullptr;
  // Hide has cleared the voice source, and activating the object does not restore it, so the
  // head's source is handed over again.
  if (sounds && voice) sounds->AdoptVoiceSource(*voice);
}

void CharacterManager::Hide() {
  if (!character) return;
  character->SetActive(false);
  if (const Handle<SoundsManager> sounds = SoundsManager::Existing()) sounds->cvSource = nullptr;
}

void CharacterManager::GenerateTrainCoach() {
  const ConfigDataCoach& coach =
      ConfigDataCoach::Get(PlayerUtility::GetInt(kKeyTrainModeUsingCoachId, FirstCoachId()));
  GenerateCharacter(WornFile(coach, testMode), coach.bodyData);
}

void CharacterManager::GenerateNewTrainCoach() {
  const ConfigDataCoach& coach = ChosenCoach(kKeyNewTrainModeUsingCoachId, kDefaultCourseCoachId);
  GenerateCharacter(WornFile(coach, false), coach.bodyData);
}

void CharacterManager::ShowSkirt(int sportId) {
  const bool wanted = AllowsSkirt(sportId);
  // Compares what the two exercises allow, not their ids. Going from 0 to an exercise without a
  // skirt turns "x" into "x_no"; a second such exercise causes no rebuild.
  if (wanted != AllowsSkirt(m_lastSportId)) {
    std::string name = ccg->clothesName;
    const bool undressed = name.ends_with(kUndressedSuffix);
    if (wanted && undressed) name = StringUtility::ReplaceAll(name, kUndressedSuffix, "");
    if (!wanted && !undressed) name += kUndressedSuffix;
    // The same coach in another layer goes on with what they were saying, such as the end of a workout.
    Dress(name, characterName);
  }
  // Recorded even when nothing was rebuilt, so the next call compares with the latest exercise.
  m_lastSportId = sportId;
}

}  // namespace velmo
