/*
 * Reads a JSON record when the component is created, logs its players and keeps an indented copy
 * for Save.
 */
#include "app/developer/json_test.h"

#include <nlohmann/json.hpp>

#include "engine/base/file.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace velmo {
namespace {

std::string FilePath() { return Engine::Current().Settings().dataFolder + "/JsonTest.json"; }

}  // namespace

void JsonTest::OnCreate() {
  const std::optional<std::string> text = ReadFile(FilePath());
  // Without a file m_indented stays "{}", and that is what Save would write.
  if (!text) return Log::Info("读取的文件不存在！");
  const Json record = ParseJson(*text);
  m_indented = record.dump(4);
  // A record without the list counts as no players.
  const Json players = record.value("PlayerMessage", Json::array());
  Log::Info("玩家数量:{}", players.size());
  for (const Json& player : players) Log::Info("{}", player.dump());
}

void JsonTest::Save() const {
  ReplaceFile(FilePath(), m_indented);
  Log::Info("保存成功");
}

}  // namespace velmo
