/*
 * Opens the SDL window with an OpenGL ES 3 context, and reports its size and shows its frames. The
 * constructor must set the hints before SDL's video starts, and the GL attributes before the
 * window is created. Each failure goes through `GiveUp`, which cleans up and throws.
 */
#include "platform/host/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace dewdrop {

namespace {

constexpr const char* kTitle = "Dewdrop Cottage";
constexpr IVec2 kSmallestSize{320, 180};

/// Left to itself SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still wins.
const char* VisibleDrivers()
{
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

} // namespace

Window::Window(IVec2 size, bool fullscreen)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
    // The host handles touch and mouse separately. If SDL also made one out of the other, a single
    // touch would count as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With EGL, atlas pages can be loaded on a thread of their own; see `GlWorker`.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GiveUp("there is no display to open a window on; is DISPLAY set?");

    // These apply to windows created afterwards, so they have to come before `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        GiveUp("cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::GiveUp(const char* what)
{
    // The message is read first, since closing may change SDL's error. `Close` is called by hand
    // because a constructor that throws never gets its destructor run.
    const std::string line = fmt::format("{} ({})", what, SDL_GetError());
    Close();
    throw std::runtime_error(line);
}

void Window::Close()
{
    // Also runs on a half-built window, so either pointer may be null. The context goes before its
    // window.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

IVec2 Window::PixelSize() const
{
    IVec2 size(0);
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 on each side, so that callers can divide by it.
    return glm::max(size, 1);
}

IVec2 Window::Size() const
{
    IVec2 size(0);
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Present()
{
    SDL_GL_SwapWindow(window);
}

} // namespace dewdrop
