/*
 * Keeps the counters by which handles notice that an entity is gone. A new entity takes a vacant
 * slot or adds one, and its destructor returns it.
 */
#include "engine/scene/handle.h"

#include <deque>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace velmo {
namespace {

struct Slots {
  std::deque<std::uint32_t> generations;  // a deque, because it grows without moving them
  std::vector<std::uint32_t*> vacant;
};

thread_local Slots slots;

}  // namespace

Entity::Entity() {
  if (slots.vacant.empty()) slots.vacant.push_back(&slots.generations.emplace_back(0));
  m_generation = slots.vacant.back();
  slots.vacant.pop_back();
}

Entity::~Entity() {
  // A handle made at count 0 stops matching at 1, even once the slot is reused.
  ++*m_generation;
  slots.vacant.push_back(m_generation);
}

void FailOnEmptyHandle(const std::type_info& type) { Fail("the {} is missing or destroyed", TypeName(type)); }

}  // namespace velmo
