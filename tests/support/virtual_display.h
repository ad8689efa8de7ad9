#pragma once

#include <optional>

#include "engine/render/image.h"
#include "support/child_process.h"
#include "support/files.h"

namespace velmo {

// An X server of the test's own, which is this process's DISPLAY while it lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(glm::ivec2 size);
  ~VirtualDisplay();

  // Works the real mouse and keyboard, as in "mousemove 10 20 click 1"; pixels count from the top left.
  void Operate(const std::string& xdotoolCommands) const;
  Image Screen() const;

 private:
  TemporaryFolder m_folder;
  glm::ivec2 m_size;
  ChildProcess m_server;
  std::optional<std::string> m_outerDisplay;
};

}  // namespace velmo
