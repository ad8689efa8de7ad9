#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmo {

using JavaArg = std::variant<std::string, bool, std::map<std::string, std::string>>;

// An instance of a plugin's Java class. Main thread only.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual void Call(std::string_view method, const std::vector<JavaArg>& args) = 0;
};

// The way to the Android plugins: their Java classes by name, and their messages back, which reach a scene
// object by name as an engine message with one text. Main thread only.
namespace AndroidBridge {

// What the class's static "GetInstance" answers: nothing when the class is missing.
std::shared_ptr<JavaObject> GetInstance(const std::string& className);
// Later in this frame or the next, so that a plugin never answers inside the call that asked.
void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

}  // namespace AndroidBridge

}  // namespace velmo
