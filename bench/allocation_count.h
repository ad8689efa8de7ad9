#pragma once

#include <cstdint>

namespace velmo {

// Counts the blocks that operator new hands out on any thread while one of these lives; the bench program
// replaces the global operator new to do so. Only one may live at a time.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  std::int64_t Blocks() const;
};

}  // namespace velmo
