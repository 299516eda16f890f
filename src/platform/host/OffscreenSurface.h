#pragma once

#include "platform/core/Math.h"

namespace dewdrop {

/// Graphics without a display, for hosts that open no window. It costs nothing until it is first
/// used, and must outlive the app that draws on it.
class OffscreenSurface {
public:
    OffscreenSurface() = default;
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    /// Makes its GL context current, on a surface of that size. False when there can be none.
    bool Acquire(IVec2 size);
    /// Waits until all that was drawn is really on the surface.
    void Finish() const;

private:
    bool CreateContext();

    // EGL's handles, which are all plain pointers.
    void* display = nullptr;
    void* config = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
    IVec2 surfaceSize{0};
    bool tried = false;
};

} // namespace dewdrop
