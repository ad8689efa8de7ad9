#pragma once

#include <map>
#include <optional>
#include <string>

namespace velmo {

enum class MiMsgType {
  INIT_SUCCEED = 0,
  SPLASH_END = 1,
  AGREEMENT_OK = 2,
  AGREEMENT_FAIL = 3,
  LOGIN_SUCCESS = 4,
  LOGIN_FAIL = 5,
  LOGIN_CANCEL = 6,
  LOGIN_ING = 7,
  LOGIN_FAIL_OTHER = 8,
};

// One message of the Xiaomi plugin: {"State": number, "Data": {"msg": ..., "uid": ..., "session": ...}}.
struct MiMsg {
  int State = 0;  // a `MiMsgType`
  std::map<std::string, std::string> Data;

  // Nothing for a text of another form.
  static std::optional<MiMsg> Parse(const std::string& json);
  std::string ToJson() const;

  const std::string* TryGetValue(const std::string& key) const;
  const std::string* TryGetMsg() const { return TryGetValue("msg"); }
};

}  // namespace velmo
