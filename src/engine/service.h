#pragma once

#include <cstddef>
#include <vector>

namespace velmo {

// Everything of which one game has exactly one. Services are made on first use and die with their engine, the
// last made first, so no state leaks from one game into the next.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services() { Clear(); }

  // Those of this thread's current engine; fails when there is none.
  static Services& Current();
  // Returns what was current before.
  static Services* MakeCurrent(Services* services);

  template <class T>
  T& Get() {
    static const std::size_t slot = NewSlot();
    if (slot >= m_bySlot.size() || !m_bySlot[slot]) {
      Adopt({slot, new T(), [](void* service) { delete static_cast<T*>(service); }});
    }
    return *static_cast<T*>(m_bySlot[slot]);
  }

  void Clear();

 private:
  struct Owned {
    std::size_t slot;
    void* service;
    void (*destroy)(void*);
  };

  static std::size_t NewSlot();
  void Adopt(Owned owned);

  std::vector<void*> m_bySlot;
  std::vector<Owned> m_inOrderMade;
};

// The current game's one T. This is where state that would otherwise be static lives. Main thread only.
template <class T>
T& Service() {
  return Services::Current().Get<T>();
}

}  // namespace velmo
