/*
 * Provides an OpenGL ES 3 context without a window, drawing to an EGL pbuffer. `Acquire` creates
 * the context on first use, replaces the surface when the size changes, and makes both current.
 */
#include "platform/host/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <array>
#include <utility>

namespace dewdrop {

// The display is never terminated: that unloads the driver, and its globals then read as leaks.
OffscreenSurface::~OffscreenSurface()
{
    if (!context)
        return;
    // What is still current would only be marked for deletion, so the context is let go first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
}

bool OffscreenSurface::CreateContext()
{
    // clang-format off
    constexpr std::array<EGLint, 13> kWanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Mesa's surfaceless platform needs no display server.
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLint found = 0;
    if (eglInitialize(display, nullptr, nullptr) &&
        eglChooseConfig(display, kWanted.data(), &config, 1, &found) && found > 0)
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion.data());
    return context != nullptr;
}

bool OffscreenSurface::Acquire(IVec2 size)
{
    // `tried` allows a single attempt: after a failure every later call returns false at once. It
    // is not consulted once there is a context.
    if (!context && (std::exchange(tried, true) || !CreateContext()))
        return false;
    if (size != surfaceSize) {
        const std::array<EGLint, 5> shape{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        if (surface)
            eglDestroySurface(display, surface);
        surface = eglCreatePbufferSurface(display, config, shape.data());
        surfaceSize = size;
    }
    // Switching contexts is costly, so nothing is done when this surface is already current.
    return eglGetCurrentSurface(EGL_DRAW) == surface ||
           eglMakeCurrent(display, surface, surface, context);
}

void OffscreenSurface::Finish() const
{
    // Without a context there is nothing to wait for, and no GL call may be made.
    if (context)
        glFinish();
}

} // namespace dewdrop
