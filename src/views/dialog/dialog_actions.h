#pragma once

#include <string_view>

namespace velmo {

class TipsView;

using DialogAction = void (*)(TipsView& dialog);

// Null when there is no action of that name.
DialogAction FindDialogAction(std::string_view name);

}  // namespace velmo
