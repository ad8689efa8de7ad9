/*
 * Collects the names of the empty hooks from four hook sets and turns a list that is not empty
 * into an exception.
 */
#include "app/upward_hooks.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "core/text/subtitle_label_manager.h"
#include "data/player/player_data_manager.h"
#include "engine/service.h"
#include "online/net/net_settings.h"
#include "online/platform/platform_hooks.h"

namespace velmo {

std::vector<std::string> UnfilledHooks() {
  std::vector<std::string> names;
  // A hook set that is not listed here goes unchecked, and its empty hooks would not stop the
  // start.
  for (const HookSet* set : std::initializer_list<const HookSet*>{
           &Service<NetHooks>(), &Service<PlatformHooks>(), &Service<SubtitleSource>(),
           &PlayerDataManager::Instance().link}) {
    std::ranges::move(set->Unfilled(), std::back_inserter(names));
  }
  return names;
}

void RequireFilledHooks() {
  if (const std::vector<std::string> names = UnfilledHooks(); !names.empty())
    throw std::logic_error(fmt::format("the game cannot start without {}", fmt::join(names, ", ")));
}

}  // namespace velmo
