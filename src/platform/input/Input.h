#pragma once

#include "platform/app/Host.h"
#include "platform/app/Service.h"
#include "platform/scene/Event.h"

#include <optional>
#include <vector>

namespace dewdrop {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Points are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0}; ///< Since the last frame.
    Vec2 startPosition{0};

    /// This is the touch's last frame.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The fingers on the screen; the mouse is finger 0. However quick a touch is, it has one frame in
/// which it begins and a later one in which it ends.
class Input {
public:
    static Input& Current() { return Service<Input>(); }

    /// Oldest first, including those that end in this frame.
    const std::vector<Touch>& Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    std::optional<Touch> FindTouch(int fingerId) const;

    /// Where the oldest finger is, or where the last one left.
    Vec2 PointerPosition() const { return pointer; }
    /// Notches in this frame, positive away from the player.
    float Wheel() const { return wheel; }

    /// Starts a frame. Called by the app.
    void Feed(const std::vector<HostEvent>& events);

    Event<const Touch&> onFingerDown;
    Event<const Touch&> onFingerUp;

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const HostEvent& event);
    void QueueCancelOfAll();

    std::vector<Touch> touches;
    std::vector<HostEvent> waiting;
    Vec2 pointer{0};
    float wheel = 0;
};

} // namespace dewdrop
