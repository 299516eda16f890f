#pragma once

#include "platform/app/Host.h"

#include <map>

namespace dewdrop {

/// Turns the system's contacts, whatever their ids, into the game's fingers: each new one takes the
/// lowest free number, so the mouse on its own is finger 0.
class Fingers {
public:
    using Contact = std::pair<std::int64_t, std::int64_t>; ///< A device, and its id on that device.

    explicit Fingers(std::vector<HostEvent>& events) : events(events) {}

    void Press(Contact contact, Vec2 point);
    /// Both ignore a contact that is not down.
    void Move(Contact contact, Vec2 point) { Report(HostEvent::Kind::FingerMove, contact, point); }
    void Release(Contact contact, Vec2 point);
    void CancelAll();

private:
    void Report(HostEvent::Kind kind, Contact contact, Vec2 point);

    std::vector<HostEvent>& events;
    /// The latest event of each contact that is down.
    std::map<Contact, HostEvent> down;
};

} // namespace dewdrop
