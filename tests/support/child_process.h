#pragma once

#include <string>
#include <vector>

namespace velmo {

// A program that runs beside the test, and is terminated when this or the test ends.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // The next line of its standard output; fails if it ends first.
  std::string ReadLine();
  // With no chance to tidy up.
  void Kill();

 private:
  std::string m_name;
  int m_id = 0;
  int m_output = -1;
};

}  // namespace velmo
