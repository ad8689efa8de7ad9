/*
 * Passes the player's id on to the anti-addiction manager; no verdict is returned here.
 */
#include "views/common/real_name.h"

#include "online/platform/taptap_anti_mgr.h"

namespace velmo::ViewCommonElement {

void IsRealName(const std::string& openId) { TaptapAntiMgr::Instance().OnStartSDK(openId, false); }

}  // namespace velmo::ViewCommonElement
