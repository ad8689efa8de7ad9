#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>
#include <utility>

#include "engine/render/revision.h"

namespace velmo::gl {

// Owns one GL object. Its context must be current when it is made and when it dies.
template <void (*kMake)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { kMake(1, &m_name); }
  ~Object() { kDelete(1, &m_name); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return m_name; }

 private:
  GLuint m_name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

// The copies in video memory of originals that carry a Revision.
template <class Twin>
class Twins {
 public:
  // `refresh(twin)` runs when the twin is new or its original has changed.
  template <class Refresh>
  Twin& Of(const Revision& original, Refresh&& refresh) {
    Entry& entry = m_entries[original.Count().get()];
    if (entry.revision != *original.Count()) {
      entry.original = original.Count();
      entry.revision = *original.Count();
      refresh(entry.twin);
    }
    return entry.twin;
  }

  void ForgetTheDead() {
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.original.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<unsigned> original;  // also keeps the key's address from being used again
    unsigned revision = 0;
    Twin twin;
  };

  std::unordered_map<const unsigned*, Entry> m_entries;
};

}  // namespace velmo::gl
