#pragma once

#include "platform/app/Service.h"
#include "platform/ui/PointerEvent.h"

#include <vector>

namespace dewdrop {

class Graphic;
class TouchArea;
struct Touch;

/// Turns the fingers into UI pointer events, each finger on its own.
class EventSystem {
public:
    using PressHook = void (UiPressHandler::*)(const PointerEvent&);
    using DragHook = void (UiDragHandler::*)(const PointerEvent&);

    static EventSystem& Current() { return Service<EventSystem>(); }

    bool Enabled() const { return enabled; }
    /// While it is off nothing can be pressed, and what was pressed is let go without a click.
    void SetEnabled(bool enable) { enabled = enable; }

    /// Every UI element at a screen point, front to back. Works while switched off too.
    static std::vector<Ref<Object>> RaycastAll(Vec2 screenPoint);

    /// Runs a hook of the live handlers on that very object:
    /// `Execute(button, &UiPressHandler::UiPointerClick, event)`.
    static void Execute(Ref<Object> target, PressHook hook, const PointerEvent& event);
    static void Execute(Ref<Object> target, DragHook hook, const PointerEvent& event);

    /// Called by the app, after the frame's input.
    void Dispatch();

private:
    friend class Graphic;
    friend class TouchArea;

    /// An object that a finger holds. It is lost for good once it has been hidden.
    class Held {
    public:
        Held(Ref<Object> object = {});
        Ref<Object> Get() const;

    private:
        Ref<Object> object;
        std::uint32_t deactivations;
    };

    struct Press {
        PointerEvent event;
        Held pressed;
        Held dragged;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    static void Move(Press& press);
    static void Release(const Press& press, bool mayClick);

    std::vector<Press> presses;
    std::vector<Ref<Graphic>> graphics;
    std::vector<Ref<TouchArea>> areas;
    bool enabled = true;
};

} // namespace dewdrop
