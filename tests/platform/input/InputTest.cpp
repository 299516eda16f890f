/*
 * Feeds touches, pauses and wheel turns to the player and reads back, frame by frame, what the
 * input and the gesture components make of them. Events only queue up until a Step, so several
 * sent between two Steps belong to the same coming frame. Points are sent with y running down a
 * screen of 1920 by 1080, while the input reports y running up.
 */
#include "platform/input/Input.h"

#include "platform/input/Gestures.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace dewdrop {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public AppTest {
protected:
    /// What finger 0 does in the coming frames, until it has left.
    std::vector<TouchPhase> Phases()
    {
        std::vector<TouchPhase> phases;
        // Steps before it looks, so the first phase is that of the next frame. The limit of 10
        // ends the loop for a finger that never leaves.
        for (Step(); Input::Current().FindTouch(0) && phases.size() < 10; Step())
            phases.push_back(Input::Current().FindTouch(0)->phase);
        return phases;
    }
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen)
{
    for (int tap = 0; tap < 2; ++tap) {
        player->Down({10, 10});
        player->Up();
    }
    // One phase a frame: the second tap waits until the first has been seen to end.
    EXPECT_THAT(Phases(), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, FingersAreFollowedApartAndThePointerIsTheOldest)
{
    const Input& input = Input::Current();
    player->Down({100, 1000}, 3);
    player->Down({500, 80}, 0);
    Step();
    player->Move({110, 1000}, 3);
    player->Move({130, 1000}, 3);
    Step();
    EXPECT_EQ(input.FindTouch(3)->phase, Moved);
    // Both moves fall into one frame and add up: 130 - 100 = 30.
    EXPECT_THAT(input.FindTouch(3)->deltaPosition, IsAt(30, 0));
    EXPECT_EQ(input.FindTouch(0)->phase, Stationary);
    // Finger 3 came down first, though its number is higher; 1080 - 1000 = 80.
    EXPECT_THAT(input.PointerPosition(), IsAt(130, 80));

    player->Up(3);
    // One frame shows the release, and in the next the finger is gone, which makes finger 0 the
    // oldest.
    Step(2);
    EXPECT_THAT(input.PointerPosition(), IsAt(500, 1000));
}

TEST_F(InputTest, AFingerWhoseReleaseCannotComeIsCancelled)
{
    player->Down({10, 10});
    Step();
    player->GetHost().Send({.kind = HostEvent::Kind::Pause});
    EXPECT_THAT(Phases(), ElementsAre(Cancelled));

    player->Down({10, 10});
    // A second press without a release: the first touch is cancelled before the new one begins.
    player->Down({20, 20});
    player->Up();
    EXPECT_THAT(Phases(), ElementsAre(Began, Cancelled, Began, Ended));
}

TEST_F(InputTest, PinchAndWheelZoomAboutTheFingersAndADragStaysOverTheFrame)
{
    Build(R"({"components": {"Camera": {}}})");
    const auto field = Build(R"({"components": {"Canvas": {}}, "children": [{"name": "field",
        "components": {"RectTransform": {"size": [1920, 1080]}, "PinchScale": {},
                       "DragTranslate": {"use": {"requiredFingerCount": 1}}}}]})")
                           ->Find("field");
    player->Down({1060, 540}, 0);
    player->Down({1260, 540}, 1);
    Step();
    player->Move({960, 540}, 0);
    player->Move({1360, 540}, 1);
    Step();
    // The fingers go from 200 to 400 apart, so the scale doubles. Their middle stays 200 right of
    // the centre; what lay there would move to 400, so the field shifts by -200.
    EXPECT_THAT(field->LocalScale(), IsAt(2, 2));
    EXPECT_THAT(field->LocalPosition(), IsAt(-200, 0));
    player->Up(0);
    player->Up(1);
    Step();

    player->Drag({100, 540}, {1900, 440});
    // 1800 to the right would lead to 1600, but a field 3840 wide can move only 1920 - 960 = 960
    // before its edge enters the frame. The 100 upwards is within bounds.
    EXPECT_THAT(field->LocalPosition(), IsAt(960, 100, 0.1));

    player->Wheel({960, 540}, -1);
    Step(2);
    EXPECT_NEAR(field->LocalScale().x, 2 / 1.1, 0.001);
}

} // namespace
} // namespace dewdrop
