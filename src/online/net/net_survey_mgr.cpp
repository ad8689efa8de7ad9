/*
 * Adds up messages and bytes per transport and command while IsOpen is set. Update logs the TCP
 * counts about once a second and then empties everything, while OnPushSurveySrv posts a snapshot
 * and leaves the counts alone.
 */
#include "online/net/net_survey_mgr.h"

#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/host/web_request.h"
#include "online/net/base64.h"
#include "online/net/net_settings.h"

namespace velmo {
namespace {

constexpr float kReportSeconds = 1;

}  // namespace

void NetSurveyMgr::Update() {
  if (!IsOpen) return;
  // The report comes on the update after the second is full: with frames of 0.4 seconds, three
  // updates reach 1.2 and the fourth reports.
  if (m_sinceReport < kReportSeconds) {
    m_sinceReport += Time::Delta();
    return;
  }
  OnLogSurveyClient(NetSurveyItemType::Tcp);
  // Empties the Http and Udp counts too, so a push covers only the time since the last report.
  OnClear();
}

void NetSurveyMgr::OnReciveMsg(NetSurveyItemType type, int command, std::size_t bytes) {
  if (!IsOpen) return;
  // A command seen for the first time gets an entry that starts at zero.
  Item& item = m_items[static_cast<int>(type)][command];
  ++item.count;
  item.bytes += bytes;
}

std::optional<std::string> NetSurveyMgr::OnGetSurveyStreamByType(NetSurveyItemType type) const {
  if (!IsOpen) return {};
  std::string text;
  // The map keeps commands in ascending order. Three messages of command 12 with 120 bytes in all
  // and one of command 15 with 8 give "12_3_120,15_1_8".
  for (const auto& [command, item] : m_items[static_cast<int>(type)]) {
    text += (text.empty() ? "" : ",") + Entry(command, item);
  }
  return text;
}

Routine NetSurveyMgr::OnPushSurveySrv() const {
  if (!IsOpen) co_return;
  using enum NetSurveyItemType;
  // The results can be dereferenced because IsOpen was checked above with no suspension since. A
  // transport without traffic leaves its field empty, as in "12_3_120;;".
  const std::string text = fmt::format("{};{};{}", *OnGetSurveyStreamByType(Http),
                                       *OnGetSurveyStreamByType(Tcp), *OnGetSurveyStreamByType(Udp));
  Log::Warning("[Survey Src :]{}", text);
  const WebRequest::Headers form{{"Content-Type", "application/x-www-form-urlencoded"}};
  // Base64 can contain plus, slash and equals signs, which have their own meaning in a form body,
  // hence the escaping.
  const WebRequest post(Service<NetSettings>().statisticsUrl, "type=net&data=" + EscapeUrl(ToBase64(text)),
                        form);
  while (!post.IsDone()) co_await NextFrame();
}

void NetSurveyMgr::OnLogSurveyClient(NetSurveyItemType type) const {
  Log::Info("[OnSurveyClient Begin---------------]");
  Item total;
  for (const auto& [command, item] : m_items[static_cast<int>(type)]) {
    Log::Info("{}", Entry(command, item));
    total.count += item.count;
    total.bytes += item.bytes;
  }
  Log::Info("[Total:] Count == {} Len == {}", total.count, total.bytes);
  Log::Info("[OnSurveyClient] End----------------]");
}

void NetSurveyMgr::OnClear() {
  for (auto& items : m_items) items.clear();
  m_sinceReport = 0;
}

std::string NetSurveyMgr::Entry(int command, const Item& item) {
  return fmt::format("{}_{}_{}", command, item.count, item.bytes);
}

}  // namespace velmo
