/*
 * Builds the addresses that lead out of the game and hands them to the host to open. An empty
 * address stands for none: the builders return it, and OpenLink turns it into a toast.
 */
#include "views/common/links.h"

#include "core/text/localization_mgr.h"
#include "data/player/player_data_manager.h"
#include "engine/host/host.h"
#include "engine/host/web_request.h"
#include "views/common/toast.h"
#include "views/common/weighted_pick.h"

namespace velmo {

const LinkSettings& Links() { return Service<LinkSettings>(); }

std::string ChatGroupLink() {
  return GroupJoinLink(ViewCommonElement::GetRanId(PlayerDataManager::Instance().qqInfoDic));
}

std::string GroupJoinLink(const std::string& key) {
  if (key.empty() || Links().qqGroupJoin.empty()) return "";
  // The key is escaped because it goes into a query, where a plain & would end it.
  return Links().qqGroupJoin + "?_wv=1027&k=" + EscapeUrl(key);
}

void OpenLink(const std::string& url) {
  if (url.empty()) return Toast(Localized("LinkNotSet"));
  if (!CurrentHost().OpenLink(url)) Toast(Localized("LinkNotOpened"));
}

void LeaveFor(const std::string& url) {
  Toast(44);
  OpenLink(url);
}

}  // namespace velmo
