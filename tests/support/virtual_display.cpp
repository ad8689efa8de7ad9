#include "support/virtual_display.h"

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/file.h"

namespace velmo {

VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : m_size(size),
      m_server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir",
                m_folder.Path(), "-noreset", "-nolisten", "tcp"}) {
  // The server picks a free number, and writes it once it is ready.
  const std::string display = ":" + m_server.ReadLine();
  if (const char* outer = getenv("DISPLAY")) m_outerDisplay = outer;
  setenv("DISPLAY", display.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
  m_outerDisplay ? setenv("DISPLAY", m_outerDisplay->c_str(), true) : unsetenv("DISPLAY");
}

void VirtualDisplay::Operate(const std::string& xdotoolCommands) const {
  if (std::system(("xdotool " + xdotoolCommands).c_str()) != 0) Fail("xdotool {} failed", xdotoolCommands);
}

Image VirtualDisplay::Screen() const {
  const std::string dump = ReadFile(m_folder / "Xvfb_screen0").value();
  Image image(m_size);
  // The dump ends with its pixels: blue, green, red and a spare byte.
  const char* bytes = dump.data() + dump.size() - 4 * image.pixels.size();
  for (Pixel& pixel : image.pixels) {
    pixel = Pixel(bytes[2], bytes[1], bytes[0], 255);
    bytes += 4;
  }
  return image;
}

}  // namespace velmo
