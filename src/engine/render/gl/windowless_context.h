#pragma once

namespace velmo::gl {

// A GLES 3 context that needs no display. Any number of threads may each have their own.
class WindowlessContext {
 public:
  // Fails when the machine has none to give.
  WindowlessContext();
  ~WindowlessContext();
  WindowlessContext(const WindowlessContext&) = delete;
  WindowlessContext& operator=(const WindowlessContext&) = delete;

  void MakeCurrent() const;

 private:
  void* m_display;
  void* m_context = nullptr;
};

}  // namespace velmo::gl
