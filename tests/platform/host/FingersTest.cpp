/*
 * Sends presses, moves and releases of contacts through the finger table and compares the complete
 * list of host events that comes out.
 */
#include "platform/host/Fingers.h"

#include <gmock/gmock.h>

namespace dewdrop {
namespace {

TEST(FingersTest, ContactsTakeTheLowestFreeNumberAndOnlyThoseDownAreHeard)
{
    std::vector<HostEvent> events;
    Fingers fingers(events);
    // This contact is not down yet, so its move leaves no event.
    fingers.Move({1, 70}, {0, 0});
    fingers.Press({1, 70}, {1, 0});
    fingers.Press({2, 70}, {2, 0});
    fingers.Release({1, 70}, {3, 0});
    // Takes number 0 again, which the release above has freed; 1 is still in use.
    fingers.Press({1, 71}, {4, 0});
    fingers.CancelAll();
    fingers.Release({2, 70}, {5, 0});

    using enum HostEvent::Kind;
    const auto is = [](HostEvent::Kind kind, int finger, float x) {
        return testing::FieldsAre(kind, finger, Vec2(x, 0), 0);
    };
    // Each cancel carries the finger's last place, x = 4 and x = 2. The release after it adds
    // nothing.
    EXPECT_THAT(events, testing::ElementsAre(is(FingerDown, 0, 1), is(FingerDown, 1, 2),
                                             is(FingerUp, 0, 3), is(FingerDown, 0, 4),
                                             is(FingerCancel, 0, 4), is(FingerCancel, 1, 2)));
}

} // namespace
} // namespace dewdrop
