/*
 * Reports which hooks of a set are still empty, in the order they were constructed, and throws for
 * one that is called too early.
 */
#include "core/hook.h"

#include <fmt/format.h>

#include <stdexcept>

namespace velmo {

std::vector<std::string> HookSet::Unfilled() const {
  std::vector<std::string> names;
  for (const HookBase* hook : m_hooks) {
    if (!hook->Filled()) names.emplace_back(hook->Name());
  }
  return names;
}

void HookBase::FailEmpty() const { throw std::logic_error(fmt::format("{} was never filled in", m_name)); }

}  // namespace velmo
