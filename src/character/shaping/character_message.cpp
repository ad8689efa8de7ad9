/*
 * Moves shape values between a JSON file, a copy in jsondata and the two components that shape the
 * body and head. Reading goes from file to copy to components, and saving goes the opposite way.
 * The bones are not touched here, as the components notice changed values by themselves.
 */
#include "character/shaping/character_message.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "core/global_define.h"
#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace velmo {
namespace {

std::string PathOf(const std::string& name) {
  return Engine::Current().Settings().dataFolder + "/" + name + ".json";
}

// For "coach_make" this tries coach_make.json and then coach.json; a name without the suffix gets
// one try.
std::optional<std::string> ReadShapeFile(const std::string& name) {
  std::optional<std::string> text = ReadFile(PathOf(name));
  if (text || !name.ends_with(GlobalDefine::kMakeSuffix)) return text;
  return ReadFile(PathOf(name.substr(0, name.size() - std::strlen(GlobalDefine::kMakeSuffix))));
}

void ReadValues(const Json& file, const char* member, ShapeValues& values) {
  const Json stored = file.value(member, Json::object());
  for (const ShapeParameter& parameter : values.Parameters()) {
    int& value = values[parameter.name];
    // The value already there is the fallback, so a key that the file lacks keeps its default.
    // Keys that name no parameter are ignored, and the next save drops them.
    value = stored.value(std::string(parameter.name), value);
  }
}

Json ToJson(ShapeValues& values) {
  Json json;
  for (const ShapeParameter& parameter : values.Parameters()) json[parameter.name] = values[parameter.name];
  return json;
}

}  // namespace

CharacterMessage::JsonData::JsonData() {
  for (const ShapeParameter& parameter : headData.Parameters()) {
    // A file without "ChinSAngle" thus reads as 10, although the slider's default is 50.
    if (parameter.fileDefault) headData[parameter.name] = *parameter.fileDefault;
  }
}

std::string CharacterMessage::ReadJsonPath() const { return PathOf(characterName); }

void CharacterMessage::ReadJson() {
  const std::optional<std::string> text = ReadShapeFile(characterName);
  if (!text) return Log::Warning("读取的文件不存在！");
  // Filled apart from jsondata, so that an error halfway through leaves the old shape whole.
  JsonData read;
  try {
    const Json file = ParseJson(*text);
    ReadValues(file, "bodyData", read.bodyData);
    ReadValues(file, "headData", read.headData);
  } catch (const Json::exception& error) {
    Fail("{}: {}", ReadJsonPath(), error.what());
  }
  jsondata = read;
  DataToInstant();
}

void CharacterMessage::SaveJson() {
  // Without this the file would get the values of the last read or save, not those now in the
  // components.
  InstantToData();
  const Json file = {{"bodyData", ToJson(jsondata.bodyData)}, {"headData", ToJson(jsondata.headData)}};
  ReplaceFile(ReadJsonPath(), file.dump(2) + "\n");
  Log::Info("保存成功");
}

void CharacterMessage::DataToInstant() {
  modifyBodyInstance->values = jsondata.bodyData;
  modifyHeadInstance->values = jsondata.headData;
}

void CharacterMessage::InstantToData() {
  jsondata.bodyData = modifyBodyInstance->values;
  jsondata.headData = modifyHeadInstance->values;
}

}  // namespace velmo
