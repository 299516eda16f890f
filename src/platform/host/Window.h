#pragma once

#include "platform/core/Math.h"

struct SDL_Window;

namespace dewdrop {

/// The game's window, with its GL context current.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there can be none.
    Window(IVec2 size, bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    IVec2 PixelSize() const;
    /// In the system's units, which on a dense display are larger than pixels.
    IVec2 Size() const;
    void Present();

private:
    void Close();
    [[noreturn]] void GiveUp(const char* what);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace dewdrop
