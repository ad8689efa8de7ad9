#pragma once

#include <string>

#include "engine/scene/component.h"

namespace velmo {

// Tries the JSON reader on "JsonTest.json" in the data folder, a record of three lists: "PlayerMessage",
// "MessageStruct" and "TaskMessage". It logs the players.
class JsonTest : public Component {
 public:
  // Writes the record back, indented.
  void Save() const;

 private:
  void OnCreate() override;

  std::string m_indented = "{}";
};

}  // namespace velmo
