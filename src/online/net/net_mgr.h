#pragma once

#include <memory>

#include "core/singleton.h"
#include "online/net/net_logic_http.h"
#include "online/net/net_login_http.h"

namespace velmo {

// Holds the game's connections.
class NetMgr : public Singleton<NetMgr> {
 public:
  static NetLoginHttp& LoginHttp() { return Instance().m_login; }
  static NetLogicHttp& LogicHttp() { return Instance().m_logic; }

  // The stream connections to a room server and a chat server. This game sets up neither.
  std::unique_ptr<ANetWayBase> PVPTcp;
  std::unique_ptr<ANetWayBase> ChatTcp;

  void Update() { ForEach(&ANetWayBase::Update); }
  // At every login, registration and logout.
  void Clear() { ForEach(&ANetWayBase::Clear); }

 private:
  void ForEach(void (ANetWayBase::*operation)()) {
    for (ANetWayBase* way :
         std::initializer_list<ANetWayBase*>{PVPTcp.get(), ChatTcp.get(), &m_login, &m_logic}) {
      if (way) (way->*operation)();
    }
  }

  NetLoginHttp m_login;
  NetLogicHttp m_logic;
};

}  // namespace velmo
