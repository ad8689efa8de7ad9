/*
 * Speaks through a child process over two pipes. The constructor starts the process, and Say sends
 * one line of JSON, then reads a line of JSON as the header and after it the raw samples that the
 * header announces. Each answer must be read to its end before the next request, or the next
 * header would be sought among samples. ReadLine and ReadExactly share m_pending, which holds
 * bytes that were read but not yet used.
 */
#include "bake/sound/speaker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

extern char** environ;

namespace velmo::bake {
namespace {

// A pipe may take part of the bytes, so the rest is offered again until none is left.
void WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail("the voices' runtime stopped listening");
    bytes.remove_prefix(written);
  }
}

}  // namespace

Speaker::Speaker(const VoiceRuntime& runtime, std::string voice) : m_voice(std::move(voice)) {
  // A runtime that has died is reported by the failed write, not by the signal that would end the bake.
  static const auto ignored = std::signal(SIGPIPE, SIG_IGN);
  (void)ignored;
  int toChild[2], fromChild[2];
  // Close-on-exec keeps these ends out of other child processes. One that inherited the writing
  // end would hold this runtime's input open, and the destructor would wait for it in vain. The
  // copies that dup2 makes in the child do not carry the flag.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
    Fail("no pipes: {}", strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

  // -B: the runtime writes no compiled copy of the script into the source tree.
  std::vector<std::string> command = {runtime.python, "-B", runtime.script};
  if (!runtime.folder.empty()) command.insert(command.end(), {"--voices", runtime.folder});
  std::vector<char*> arguments;
  // The pointers lead into the strings of `command`, which must not change from here to the spawn.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const int failed = posix_spawn(&m_id, runtime.python.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends must be closed here, or its death would show neither as the end of its output
  // nor as a failed write.
  close(toChild[0]);
  close(fromChild[1]);
  m_input = toChild[1];
  m_output = fromChild[0];
  if (failed != 0) {
    // After a failed spawn the id is unspecified. The error is the call's result, not errno.
    m_id = -1;
    Fail("cannot start the voices' runtime {} ({}); ./run installs it", runtime.python, strerror(failed));
  }
}

Speaker::~Speaker() {
  // The order matters: the wait comes last, as the process would not leave while its input is
  // open, and could hang on writing to a full pipe that nobody reads.
  close(m_input);  // the end of its requests: it leaves
  close(m_output);
  if (m_id > 0) waitpid(m_id, nullptr, 0);
}

Sound Speaker::Say(const std::string& text, const Manner& manner) {
  const nlohmann::json request{
      {"voice", m_voice},    {"text", text},        {"lengthScale", manner.lengthScale},
      {"seed", manner.seed}, {"tone", manner.tone}, {"range", manner.range}};
  // The dump escapes line breaks within the text, so the one added here is the sole end of the
  // request.
  WriteAll(m_input, request.dump() + "\n");
  const auto header = nlohmann::json::parse(ReadLine(), nullptr, false);
  if (header.is_discarded()) Fail("the voices' runtime answered something else than a line of speech");
  if (header.contains("error")) Fail("{}", header["error"].get<std::string>());

  // One channel, the default of Sound. A header with 24000 samples is followed by 96000 bytes.
  Sound sound{header.at("sampleRate").get<int>()};
  sound.samples.resize(header.at("samples").get<std::size_t>());
  static_assert(std::endian::native == std::endian::little, "the runtime sends little-endian floats");
  ReadExactly(reinterpret_cast<char*>(sound.samples.data()), sound.samples.size() * sizeof(float));
  return sound;
}

std::string Speaker::ReadLine() {
  for (std::size_t end; (end = m_pending.find('\n')) == std::string::npos;) {
    char buffer[4096];
    const ssize_t got = read(m_output, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) Fail("the voices' runtime ended while speaking with {} (its error is above)", m_voice);
    // One read can bring the header and the first samples together; what follows the line break
    // stays in m_pending for ReadExactly.
    m_pending.append(buffer, got);
  }
  const std::size_t end = m_pending.find('\n');
  std::string line = m_pending.substr(0, end);
  m_pending.erase(0, end + 1);
  return line;
}

void Speaker::ReadExactly(char* into, std::size_t size) {
  // What ReadLine took too much comes first, then the pipe supplies the rest, and not a byte
  // beyond `size` is read.
  const std::size_t buffered = std::min(size, m_pending.size());
  std::memcpy(into, m_pending.data(), buffered);
  m_pending.erase(0, buffered);
  for (std::size_t done = buffered; done < size;) {
    const ssize_t got = read(m_output, into + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) Fail("the voices' runtime ended in the middle of a line spoken with {}", m_voice);
    done += got;
  }
}

}  // namespace velmo::bake
