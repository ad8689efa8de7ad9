#pragma once

#include "core/text/wind_label_manager.h"
#include "data/config/texts.h"

namespace velmo {

inline void Toast(const std::string& text) { WindLabelManager::instance()->PlayText(text); }
// A row of the label-string table.
inline void Toast(int labelId) { Toast(GlobalDefine::LanguageStr(labelId)); }

}  // namespace velmo
