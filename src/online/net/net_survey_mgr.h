#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/scene/routine.h"

namespace velmo {

enum class NetSurveyItemType { Http, Tcp, Udp };

// Counts what is received, by transport and command, while a developer has opened it. Main thread only.
class NetSurveyMgr : public Singleton<NetSurveyMgr> {
 public:
  bool IsOpen = false;

  // Every second, logs the TCP traffic and starts afresh.
  void Update();
  void OnReciveMsg(NetSurveyItemType type, int command, std::size_t bytes);
  // "command_count_bytes", joined by commas; nothing while closed.
  std::optional<std::string> OnGetSurveyStreamByType(NetSurveyItemType type) const;
  // Posts all the counts to the statistics address.
  Routine OnPushSurveySrv() const;
  void OnLogSurveyClient(NetSurveyItemType type) const;
  void OnClear();

 private:
  struct Item {
    std::size_t count = 0;
    std::size_t bytes = 0;
  };

  static std::string Entry(int command, const Item& item);

  std::map<int, Item> m_items[3];
  float m_sinceReport = 0;
};

}  // namespace velmo
