#include "support/virtual_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/file.h"

namespace velmo {

VirtualDisplay::VirtualDisplay(glm::ivec2 size) : m_size(size) {
  int ends[2];
  if (pipe(ends) != 0) Fail("cannot make a pipe");
  const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
  const std::string report = std::to_string(ends[1]);
  m_server = fork();
  if (m_server < 0) Fail("cannot start a process");
  if (m_server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
           m_folder.Path().c_str(), "-noreset", "-nolisten", "tcp", nullptr);
    _exit(1);
  }
  close(ends[1]);
  // The server picks a free number, and writes it once it is ready.
  std::string display = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") Fail("Xvfb did not start");
  if (const char* outer = getenv("DISPLAY")) m_outerDisplay = outer;
  setenv("DISPLAY", display.c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
  m_outerDisplay ? setenv("DISPLAY", m_outerDisplay->c_str(), true) : unsetenv("DISPLAY");
  kill(m_server, SIGTERM);
  waitpid(m_server, nullptr, 0);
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
