#include "online/platform/mi_msg.h"

#include <nlohmann/json.hpp>

namespace velmo {

std::optional<MiMsg> MiMsg::Parse(const std::string& json) {
  const nlohmann::json message = nlohmann::json::parse(json, nullptr, false);
  if (!message.is_object() || !message.contains("State") || !message["State"].is_number_integer()) return {};
  MiMsg parsed{.State = message["State"].get<int>(), .Data = {}};
  if (const auto data = message.find("Data"); data != message.end()) {
    if (!data->is_object()) return {};
    for (const auto& [key, value] : data->items()) {
      if (!value.is_string()) return {};
      parsed.Data[key] = value.get<std::string>();
    }
  }
  return parsed;
}

std::string MiMsg::ToJson() const { return nlohmann::json{{"State", State}, {"Data", Data}}.dump(); }

const std::string* MiMsg::TryGetValue(const std::string& key) const {
  const auto found = Data.find(key);
  return found == Data.end() ? nullptr : &found->second;
}

}  // namespace velmo
