/*
 * Starts a program with its output, and on request its input, tied to pipes that the parent reads
 * and writes line by line. The constructor forks and keeps the parent's ends; the destructor
 * terminates the child, reaps it and closes them.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace velmo {

ChildProcess::ChildProcess(std::vector<std::string> command, Input input) : m_name(command.front()) {
  // The pointers lead into `command`, which must stay unchanged until execvp has used them.
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  int ends[2];
  int inputEnds[2] = {-1, -1};
  // Close-on-exec keeps the pipes out of the new program; the copies that dup2 makes lose the flag
  // and stay open.
  if (pipe2(ends, O_CLOEXEC) != 0) Fail("cannot make a pipe");
  if (input == Input::Written && pipe2(inputEnds, O_CLOEXEC) != 0) Fail("cannot make a pipe");
  m_id = fork();
  if (m_id < 0) Fail("cannot start a process");
  if (m_id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    if (inputEnds[0] >= 0) dup2(inputEnds[0], STDIN_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only if execvp fails. Unlike exit, it does not flush buffers or run handlers
    // inherited from the parent.
    _exit(1);
  }
  // While the parent held this end, ReadLine would never see the output end.
  close(ends[1]);
  m_output = ends[0];
  if (inputEnds[0] >= 0) close(inputEnds[0]);
  m_input = inputEnds[1];
}

ChildProcess::~ChildProcess() {
  // A child that has already ended keeps its id until waitpid, so the signal cannot hit another
  // process.
  kill(m_id, SIGTERM);
  waitpid(m_id, nullptr, 0);
  close(m_output);
  if (m_input >= 0) close(m_input);
}

void ChildProcess::WriteLine(std::string_view line) {
  const std::string text = std::string(line) + "\n";
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = write(m_input, text.data() + done, text.size() - done);
    if (written <= 0) Fail("cannot write to {}", m_name);
    done += static_cast<std::size_t>(written);
  }
}

std::string ChildProcess::ReadLine() {
  std::string line;
  // Reading single bytes leaves what follows the newline in the pipe for the next call.
  for (char next = 0; read(m_output, &next, 1) == 1; line += next) {
    if (next == '\n') return line;
  }
  Fail("{} has ended", m_name);
}

void ChildProcess::Kill() { kill(m_id, SIGKILL); }

}  // namespace velmo
