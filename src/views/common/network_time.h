#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace velmo::ViewCommonElement {

// Sets the day key from the public time service and calls `action`; when the service does not answer, says so
// and calls `offLineAction` two seconds later.
Routine GetTime(std::function<void()> action, std::function<void()> offLineAction);

}  // namespace velmo::ViewCommonElement
