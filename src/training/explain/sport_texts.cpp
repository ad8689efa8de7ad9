/*
 * Fills or empties a page's explanation labels from one table, which pairs a label's name with the
 * Chinese and the English field of ConfigDataSport. Both functions walk that table and pass over a
 * label the page doesn't have, so pages with different sets of labels can share them.
 */
#include "training/explain/sport_texts.h"

#include "core/text/localization_mgr.h"
#include "data/config/sport.h"
#include "engine/scene/named.h"
#include "engine/ui/label.h"

namespace velmo {
namespace {

// The pointers to members name a field without naming an exercise; sport.* reads that field from
// the one given.
struct SportText {
  const char* label;
  std::string ConfigDataSport::*chinese;
  std::string ConfigDataSport::*english;
};

constexpr SportText kSportTexts[] = {
    {"InteractionLabel", &ConfigDataSport::interactionText, &ConfigDataSport::EnglishInteractionText},
    {"KeyLabel", &ConfigDataSport::keyText, &ConfigDataSport::EnglishKeyText},
    {"TipLabel", &ConfigDataSport::tipText, &ConfigDataSport::EnglishTipText},
    {"BreathLabel", &ConfigDataSport::breathText, &ConfigDataSport::EnglishBreathText},
    {"ErrorLabel", &ConfigDataSport::errorText, &ConfigDataSport::EnglishErrorText},
};

}  // namespace

void ShowSportTexts(const SceneObject& page, const ConfigDataSport& sport) {
  const bool english = IsEnglish();
  for (const SportText& text : kSportTexts) {
    if (const Handle<Label> label = FindNamed<Label>(page, text.label)) {
      label->SetText(sport.*(english ? text.english : text.chinese));
    }
  }
}

void ClearSportTexts(const SceneObject& page) {
  for (const SportText& text : kSportTexts) {
    if (const Handle<Label> label = FindNamed<Label>(page, text.label)) label->SetText("");
  }
}

}  // namespace velmo
