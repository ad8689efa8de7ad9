#pragma once

#include <memory>

namespace velmo {

// Lets the copy of something that is kept in video memory notice that its original has changed, or is gone,
// without the original knowing of it. A copy of the original is another original.
class Revision {
 public:
  Revision() = default;
  Revision(const Revision&) {}
  Revision& operator=(const Revision&) {
    Advance();
    return *this;
  }

  void Advance() { ++*m_count; }
  const std::shared_ptr<unsigned>& Count() const { return m_count; }

 private:
  std::shared_ptr<unsigned> m_count = std::make_shared<unsigned>(1);
};

}  // namespace velmo
