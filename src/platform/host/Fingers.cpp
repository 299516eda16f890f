/*
 * Keeps the contacts that are down in a map and appends their events to the host's list, each
 * under the finger number given at the press.
 */
#include "platform/host/Fingers.h"

namespace dewdrop {

void Fingers::Press(Contact contact, Vec2 point)
{
    if (down.contains(contact))
        return;
    // With fingers 0 and 2 held, a new contact becomes 1.
    int finger = 0;
    while (
        std::ranges::any_of(down, [&](const auto& held) { return held.second.finger == finger; }))
        ++finger;
    down[contact].finger = finger;
    Report(HostEvent::Kind::FingerDown, contact, point);
}

void Fingers::Release(Contact contact, Vec2 point)
{
    // Reported before it is erased, since `Report` ignores a contact that is not in `down`.
    Report(HostEvent::Kind::FingerUp, contact, point);
    down.erase(contact);
}

void Fingers::CancelAll()
{
    for (const auto& [contact, latest] : down)
        Report(HostEvent::Kind::FingerCancel, contact, latest.point);
    down.clear();
}

void Fingers::Report(HostEvent::Kind kind, Contact contact, Vec2 point)
{
    const auto held = down.find(contact);
    if (held == down.end())
        return;
    held->second.kind = kind;
    held->second.point = point;
    events.push_back(held->second);
}

} // namespace dewdrop
