#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace velmo {

// What a handle can point to: a scene object or a component. It belongs to the thread that made it.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

 protected:
  Entity();

 private:
  template <class>
  friend class Handle;

  // Counts the deaths in this entity's slot. Slots are reused but never freed, so a stale handle may look.
  std::uint32_t* m_generation;
};

[[noreturn]] void FailOnEmptyHandle(const std::type_info& type);

// A reference that reads as empty once its entity is gone. Following an empty handle throws an Error.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* entity) : m_entity(entity) {
    if (!entity) return;
    m_slot = static_cast<const Entity*>(entity)->m_generation;
    m_generation = *m_slot;
  }
  Handle(T& entity) : Handle(&entity) {}
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return m_entity && *m_slot == m_generation ? m_entity : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) FailOnEmptyHandle(typeid(T));
    return *m_entity;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* m_entity = nullptr;
  const std::uint32_t* m_slot = nullptr;
  std::uint32_t m_generation = 0;
};

}  // namespace velmo
