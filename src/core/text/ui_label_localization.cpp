/*
 * Looks the key up again at each enabling, so a label already on show keeps its old text after a
 * language change until SetText runs.
 */
#include "core/text/ui_label_localization.h"

#include "core/text/localization_mgr.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace velmo {

void UILabelLocalization::Describe(FieldList& fields) { fields.Add("stringKey", stringKey); }

void UILabelLocalization::SetText() {
  if (const auto text = LocalizationMgr::Instance().GetString(stringKey))
    Object().Get<Label>()->SetText(*text);
}

}  // namespace velmo
