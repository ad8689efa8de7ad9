/*
 * Opens one EGL display for the whole process, Mesa's surfaceless one if it starts and the default
 * one otherwise, and makes GLES contexts on it. The contexts have no surface, so drawing has to go
 * to framebuffer objects.
 */
#include "engine/render/gl/windowless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/error.h"

namespace velmo::gl {
namespace {

// Never closed: EGL keeps no count of a display's users.
EGLDisplay OpenDisplay() {
  const EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (eglInitialize(surfaceless, nullptr, nullptr)) return surfaceless;
  const EGLDisplay usual = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  return eglInitialize(usual, nullptr, nullptr) ? usual : EGL_NO_DISPLAY;
}

EGLDisplay SharedDisplay() {
  // A static local is initialised once, even when several threads arrive together.
  static const EGLDisplay display = OpenDisplay();
  return display;
}

}  // namespace

WindowlessContext::WindowlessContext() : m_display(SharedDisplay()) {
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (m_display != EGL_NO_DISPLAY && eglBindAPI(EGL_OPENGL_ES_API)) {
    m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  // Also reached when there was no display or no GLES API, as the context is then still null.
  if (!m_context) Fail("there is no OpenGL ES 3 to draw with (EGL error {:#x})", eglGetError());
  MakeCurrent();
}

WindowlessContext::~WindowlessContext() {
  eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(m_display, m_context);
}

void WindowlessContext::MakeCurrent() const {
  // Skipped when already current, since eglMakeCurrent flushes.
  if (eglGetCurrentContext() != m_context)
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
}

}  // namespace velmo::gl
