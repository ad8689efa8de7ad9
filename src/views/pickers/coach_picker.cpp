/*
 * Lists the coaches a page may offer, unlocked ones first, and fills one toggle for each. The list
 * is worked out afresh on each refill, since locks and the stored preference decide who is in it,
 * and the toggles left over are hidden. The browsed coach comes from the mode, and their toggle
 * alone is switched on.
 */
#include "views/pickers/coach_picker.h"

#include <algorithm>

#include "core/player_utility.h"
#include "core/text/localization_mgr.h"
#include "data/config/coach.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"
#include "engine/base/log.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

// The version flag shuts a coach out of one mode at most: 0 keeps them out of course mode, 1 out
// of coach mode, and another value out of neither. Roster::All skips both tests.
bool IsListed(const ConfigDataCoach& coach, Roster roster) {
  if (roster == Roster::CourseMode && coach.isNewVersion == 0) return false;
  if (roster == Roster::CoachMode && coach.isNewVersion == 1) return false;
  if (coach.sex == kSexMale && PlayerUtility::GetInt(kKeyXP, 0) == 1) return false;
  return coach.isTest != 1 || !IsCoachLocked(coach.id);
}

// Each page's card has its own choice of these lines.
void Introduce(const Card& card, const ConfigDataCoach& coach, bool locked) {
  // A card without the part is passed over, since Write and Show would otherwise be asked for a
  // part it lacks.
  const auto line = [&](const char* part, const std::string& text, bool shown) {
    if (!card.Has(part)) return;
    card.Write(part, text);
    card.Show(part, shown);
  };
  line("CoachNameLabel", coach.name, !IsEnglish());
  line("CoachNameEngLabel", coach.englishName, IsEnglish());
  line("StyleLabel", coach.styleName, true);
  line("CourseNameLabel", coach.courseName, true);
  line("StateLabel", coach.time + " •" + coach.cast, !locked);
  line("LoveLabel", Localized("Picker.Owned"), !locked);
}

// A coach who is got in none of the three ways shows neither label. The texts are written
// regardless, so a hidden label may hold one that does not apply.
void ShowWayToGet(const Card& card, const ConfigDataCoach& coach) {
  const bool sold = coach.getMode == ConfigDataCoach::kGetByDiamonds;
  const bool drawn = coach.getMode == ConfigDataCoach::kGetByResume;
  card.Show("PriceLabel", sold);
  card.Write("PriceLabel", std::to_string(coach.price));
  card.Show("LockLabel", drawn || coach.getMode == ConfigDataCoach::kGetByActivity);
  card.Write("LockLabel", LanguageStr(drawn ? 76 : 77));
}

}  // namespace

CoachPicker::CoachPicker(ViewBase* page, const CoachMode& mode, Roster roster)
    : Picker(page, "CoachUIScrollView", "CoachToggle"), m_mode(mode), m_roster(roster) {}

std::vector<const ConfigDataCoach*> CoachPicker::Listed() const {
  std::vector<const ConfigDataCoach*> listed;
  // The order table is keyed from 1 to its count without gaps.
  for (int order = 1; order <= ConfigDataCoach::order_Dic().Count(); ++order) {
    const ConfigDataCoach& coach = ConfigDataCoach::order_Dic()[order];
    if (IsListed(coach, m_roster)) listed.push_back(&coach);
  }
  // Being stable, this keeps the table's order within both groups: A locked, B open, C locked, D
  // open becomes B, D, A, C.
  std::ranges::stable_partition(listed,
                                [](const ConfigDataCoach* coach) { return !IsCoachLocked(coach->id); });
  return listed;
}

void CoachPicker::CreatCoachToggle() { GrowTo(static_cast<int>(Listed().size())); }

void CoachPicker::CoachToggleListInitData() {
  int order = 0;
  for (const ConfigDataCoach* coach : Listed()) CoachToggleInitData(order++, *coach);
  HideFrom(order);
}

void CoachPicker::CoachToggleInitData(int toggleOrder, const ConfigDataCoach& coach) {
  // The list can outgrow the toggles made at creation, for instance when a test coach is unlocked.
  // With 5 toggles, order 5 is the first beyond the end and grows the list to 6.
  if (toggleOrder >= Count()) {
    Log::Warning("[警告] 按钮越界, CoachToggleList长度={0}, toggleOrder={1}, 执行临时创建..", Count(),
                 toggleOrder);
    GrowTo(toggleOrder + 1);
  }
  const bool chosen = coach.id == m_mode.SeeingCoachId();
  if (chosen) PlayerUtility::SetInt(m_mode.seeingKey, coach.id);

  const bool locked = IsCoachLocked(coach.id);
  // The card is taken after any growth, as growing the vector can move its entries and leave an
  // earlier reference dangling.
  const Card& card = Assign(toggleOrder, coach.id, chosen);
  card.IllustrateSmall("CoachPhoto", CoachPictureFolder(coach.id) + WornClothes(coach.id).coachPhoto);
  card.Show("LockIcon", locked);
  card.Show("LockBar", locked);
  Introduce(card, coach, locked);
  ShowWayToGet(card, coach);
}

}  // namespace velmo
