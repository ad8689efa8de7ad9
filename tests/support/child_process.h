#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// A program that runs beside the test, and is terminated when this or the test ends.
class ChildProcess {
 public:
  // With `Input::Written`, its standard input is what WriteLine writes, and ends with this.
  enum class Input { Inherited, Written };

  explicit ChildProcess(std::vector<std::string> command, Input input = Input::Inherited);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // The next line of its standard output; fails if it ends first.
  std::string ReadLine();
  void WriteLine(std::string_view line);
  int Id() const { return m_id; }
  // With no chance to tidy up.
  void Kill();

 private:
  std::string m_name;
  int m_id = 0;
  int m_output = -1;
  int m_input = -1;
};

}  // namespace velmo
