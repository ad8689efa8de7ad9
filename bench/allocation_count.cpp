/*
 * Replaces the program's global operator new and delete with malloc, aligned_alloc and free.
 * Allocation goes through one function, which adds to a shared atomic count only while an
 * AllocationCount has switched counting on.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace velmo {
namespace {

std::atomic<bool> counting = false;
std::atomic<std::int64_t> blocks = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
  if (counting.load(std::memory_order_relaxed)) blocks.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be thrown below as a failed allocation.
  size = size == 0 ? 1 : size;
  // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128.
  void* const block = alignment <= alignof(std::max_align_t)
                          ? std::malloc(size)
                          : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace

AllocationCount::AllocationCount() {
  // Zeroed before counting starts, so that no block counted in between is lost.
  blocks = 0;
  counting = true;
}

AllocationCount::~AllocationCount() { counting = false; }

std::int64_t AllocationCount::Blocks() const { return blocks; }

}  // namespace velmo

// The sized, array and nothrow forms of the standard library call these.
void* operator new(std::size_t size) { return velmo::Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return velmo::Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
