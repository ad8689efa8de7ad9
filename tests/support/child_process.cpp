#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace velmo {

ChildProcess::ChildProcess(std::vector<std::string> command) : m_name(command.front()) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) Fail("cannot make a pipe");
  m_id = fork();
  if (m_id < 0) Fail("cannot start a process");
  if (m_id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(1);
  }
  close(ends[1]);
  m_output = ends[0];
}

ChildProcess::~ChildProcess() {
  kill(m_id, SIGTERM);
  waitpid(m_id, nullptr, 0);
  close(m_output);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char next = 0; read(m_output, &next, 1) == 1; line += next) {
    if (next == '\n') return line;
  }
  Fail("{} has ended", m_name);
}

void ChildProcess::Kill() { kill(m_id, SIGKILL); }

}  // namespace velmo
