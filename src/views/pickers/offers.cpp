/*
 * Puts together the dialogs that sell coaches, costumes and courses or point to another way of
 * getting them. The selling functions describe a ware and a currency and leave the wording to
 * Offer; confirming is passed on as an action name with the ware's id as payload, so nothing is
 * bought here.
 */
#include "views/pickers/offers.h"

#include "core/text/localization_mgr.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "data/config/texts.h"
#include "views/common/currency.h"
#include "views/dialog/tips_view.h"

namespace velmo {
namespace {

using GlobalDefine::LanguageStr;

// Numbers that end in "Text" are rows of the label-string table.
struct Money {
  // Takes a price and tells whether the player's balance covers it.
  bool (*isEnough)(int);
  int unitText;
  int shortText;
};
constexpr Money kInDiamonds{ViewCommonElement::IsDiamondEnough, 43, 81};
constexpr Money kInGold{ViewCommonElement::IsGoldEnough, 72, 74};

struct Ware {
  int id;
  std::string name;
  int price;
  int titleText;
  // The verb falls back to the title's row: a course given only 70 uses it for both, while a
  // costume gives 82 as title and 83 as verb.
  int verbText = titleText;
};

// The balance only chooses the confirm label. The action and payload are the same when the player
// is short.
void Offer(const Ware& ware, const Money& money, const char* action) {
  const std::string price = std::to_string(ware.price) + LanguageStr(money.unitText);
  TipsView::Show({
      .title = LanguageStr(ware.titleText),
      .content = Localized("Picker.Offer", LanguageStr(71), price, LanguageStr(ware.verbText), ware.name),
      .confirmLabel = LanguageStr(money.isEnough(ware.price) ? 73 : money.shortText),
      .cancelLabel = LanguageStr(20),
      .confirmAction = action,
      .payload = {ware.id},
  });
}

}  // namespace

// The id and price are the coach's in both cases; only the name and the title row change with what
// is said to be sold.
void ShowViewToBuyCoach(const ConfigDataCoach& coach, SoldAs soldAs, const char* action) {
  if (soldAs == SoldAs::Course)
    return Offer({coach.id, coach.courseName, coach.price, 70}, kInDiamonds, action);
  const std::string person =
      Localized("Picker.Person", IsEnglish() ? coach.englishName : coach.name, coach.styleName);
  Offer({coach.id, person, coach.price, 85}, kInDiamonds, action);
}

void ShowViewToBuyClothes(const ConfigDataClothes& clothes, const char* action) {
  Offer({clothes.id, clothes.name, clothes.price, 82, 83}, kInDiamonds, action);
}

void ShowViewToBuyCourse(const ConfigDataCourse& course) {
  Offer({course.id, course.name, course.price, 70}, kInGold, "BuyCourse");
}

void ShowViewToLotteryCoach() { TipsView::Show(KeyedTips("GetCoach", "GoToCoachView")); }

void ShowSponsors(const ConfigDataClothes& clothes) {
  Tips tips = KeyedTips("Sponsors", "ReturnParent");
  // The content needs the costume's name and sponsor, so it replaces whatever the keyed text set.
  tips.content = Localized("Sponsors.Content", clothes.name, clothes.sponsort);
  TipsView::Show(std::move(tips));
}

}  // namespace velmo
