/*
 * Reads a process's resident pages from /proc and turns them into megabytes.
 */
#include "resident_memory.h"

#include <unistd.h>

#include <fstream>

#include "engine/base/error.h"

namespace velmo {

double ResidentMegabytes(const std::string& process) {
  std::ifstream statm("/proc/" + process + "/statm");
  long pages = 0;
  // The second read overwrites the total size with the resident pages, statm's second field.
  if (!(statm >> pages >> pages)) Fail("the memory of process {} cannot be read", process);
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace velmo
