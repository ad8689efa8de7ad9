/*
 * Finds an advert channel's control in two steps, from the channel to a class name and from the
 * name to a function that makes it.
 */
#include "online/platform/ads_control.h"

#include <map>
#include <string_view>

#include "engine/host/host.h"
#include "online/platform/csj_control.h"

namespace velmo {
namespace {

template <class Control>
std::shared_ptr<AAdsControl> Make() {
  return std::make_shared<Control>();
}

// The advert controls that the game has, by class name.
const std::map<std::string_view, std::shared_ptr<AAdsControl> (*)()> kControls = {
    {"CsjControl", Make<CsjControl>}};

}  // namespace

// True for a horizontal screen; a square one counts as horizontal.
bool AAdsControl::getScreenOrientationConfig() {
  const glm::ivec2 screen = CurrentHost().ScreenSize();
  return screen.x >= screen.y;
}

// Makes a new control at each call. Yomob has a name but no entry in the table, so it gets null.
std::shared_ptr<AAdsControl> AdsCache::GetControl(AdsType chanel) {
  const std::string_view name = chanel == AdsType::Yomob    ? "YomobControl"
                                : chanel == AdsType::Pangle ? "CsjControl"
                                                            : "";
  const auto found = kControls.find(name);
  return found == kControls.end() ? nullptr : found->second();
}

}  // namespace velmo
