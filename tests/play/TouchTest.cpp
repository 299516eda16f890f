/*
 * Puts simulated fingers on items, buttons, a spawner, a dial and the bare room, then checks which
 * events fire and where objects and the camera end up. TouchTest gathers event words in one
 * string, and tests with several gestures empty it in between, so that each check sees one
 * gesture. Gestures go in through `player`, in pixels or in world units turned into pixels by
 * At(), and Step or Wait lets the game act on them. The view is 19.2 units wide, so 100 pixels are
 * one unit on its 1920-pixel screen.
 */
#include "foundation/core/MyEvent.h"
#include "play/PlayTest.h"
#include "play/camera/FitLeftRightPoint.h"
#include "play/camera/MoveCam.h"
#include "play/effects/DragToCreateSth.h"
#include "play/touch/DragRotate.h"
#include "play/touch/MyUIBtn.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

class TouchTest : public PlayTest {
protected:
    /// Notes every event of the item and the button on an object.
    void Listen(Ref<Object> target)
    {
        // The handler keeps `word` as a bare pointer, so pass only literals, which outlive every
        // event.
        const auto note = [this](Event<>& event, const char* word) {
            event.Add(AppOwner(), [this, word] { heard += std::string(word) + " "; });
        };
        // An object may have both components. Their words then land in the same string, which is
        // how a test sees the order between item and button.
        if (const auto item = target->Get<TouchItem>()) {
            note(item->MyOnTouchDown, "take");
            note(item->MyOnTouchUp, "leave");
            note(item->MyOnTouchClick, "tap");
        }
        if (const auto button = target->Get<MyCollButton>()) {
            note(button->OnPressDown, "press");
            note(button->OnPressClick, "click");
        }
    }

    std::string heard;
};

TEST_F(TouchTest, ItemAloneIsTakenAtOnceButBesideAButtonOnlyWhenTheFingerMoves)
{
    Listen(Add({-3, 0}, R"("TouchItem": {}, "BoxCollider": {"size": 2})"));
    Listen(
        Add({3, 0},
            R"("TouchItem": {"canMove": true}, "MyCollButton": {}, "BoxCollider": {"size": 2})"));

    player->Tap(At(-3, 0));
    EXPECT_EQ(std::exchange(heard, ""), "take leave tap ");
    // A press and release without movement never takes the item, so "take" and "leave" are missing
    // while its tap still comes.
    player->Tap(At(3, 0));
    EXPECT_EQ(std::exchange(heard, ""), "press click tap ");
    // One unit of movement hands the finger from the button to the item, which costs both the
    // click and the tap.
    player->Drag(At(3, 0), At(4, 0));
    EXPECT_EQ(heard, "press take leave ");
}

TEST_F(TouchTest, PanningFromAButtonClicksItOnlyWithinThirtyPixels)
{
    const Ref<Object> button = Add({0, 0}, R"("MyCollButton": {}, "BoxCollider": {"size": 4})");
    Listen(button);

    // The finger stays on the four-unit button in both drags, as 30 pixels are only 0.3 units.
    // Only the distance decides: 29 pixels still click, 30 do not.
    player->Drag({960, 540}, {989, 540});
    EXPECT_EQ(std::exchange(heard, ""), "press click ");
    player->Drag({960, 540}, {990, 540});
    EXPECT_EQ(heard, "press ");
}

TEST_F(TouchTest, SecondFingerTakesTheItemBeneathAndEachMovesItsOwn)
{
    const Ref<Goods> beneath = AddToy({0, 0});
    const Ref<Goods> above = AddToy({0, 0});

    // Both toys lie in the same spot. The Step lets the first finger take the later one before the
    // second finger lands, so finger 0 has `above` and finger 1 is left with `beneath`.
    player->Down(At(0, 0), 0);
    Step();
    player->Down(At(0, 0), 1);
    Step();
    player->Slide(At(-2, 1), 0.2f, 0);
    player->Slide(At(3, 2), 0.2f, 1);

    EXPECT_THAT(above, StandsAt(-2, 1));
    EXPECT_THAT(beneath, StandsAt(3, 2));
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(TouchTest, CancelledTouchPutsItsItemDownWithoutATap)
{
    const Ref<Goods> toy = AddToy({0, 0});
    Listen(toy->object());

    player->Down(At(0, 0));
    Step();
    player->Cancel();
    // Time for the toy to fall from y = 0 to the ground line at y = -3.
    Wait(2);

    EXPECT_EQ(heard, "take leave ");
    EXPECT_THAT(toy, StandsAt(0, -3));
}

TEST_F(TouchTest, WhatIsDestroyedUnderAFingerLeavesTheDispatcherFree)
{
    const Ref<Goods> doomed = AddToy({0, 0});
    const Ref<Object> button = Add({4, 0}, R"("MyCollButton": {}, "BoxCollider": {"size": 2})");
    player->Down(At(0, 0), 0);
    player->Down(At(4, 0), 1);
    Step();
    // Two fingers are down, but the count is 1 here.
    ASSERT_EQ(TouchFrame::Instance().fingerCount, 1);

    doomed->object().Destroy();
    button->Destroy();
    Step(2);
    // The count has to fall before the fingers are lifted, since the objects they were on can no
    // longer report a release.
    EXPECT_EQ(TouchFrame::Instance().fingerCount, 0);

    player->Up(0);
    player->Up(1);
    Step(2);
    // A fresh toy that can still be carried shows that the late releases upset nothing. Its goal
    // lies below the ground line, so it stays where it is let go.
    const Ref<Goods> next = AddToy({0, 0});
    Carry(next, {2, -4});
    Wait(1);
    EXPECT_THAT(next, StandsAt(2, -4));
}

TEST_F(TouchTest, SpawnerHandsItsFingerOnOrDropsTheItemWhenTheFingerHasGone)
{
    Add({0, 0}, R"("DragToCreateSth": {"toCreate_Obj": "toys/ball"}, "BoxCollider": {"size": 2})");

    player->Down(At(0, 0));
    // Gives the spawner time to create the ball and pass the finger on to it, so that the slide
    // moves the ball.
    Step(3);
    player->Slide(At(5, 1));
    EXPECT_EQ(TouchFrame::Instance().fingerCount, 1);
    player->Up();
    Wait(2);
    // No Step comes between down and up, so the finger is gone before a ball can take it over. The
    // ball must still appear and fall straight down to (0, -3).
    player->Down(At(0, 0));
    player->Up();
    Wait(2);

    EXPECT_THAT(Player::FindAll("ball"),
                testing::UnorderedElementsAre(StandsAt(5, -3), StandsAt(0, -3)));
}

TEST_F(TouchTest, DialTurnsWithinItsLimitsWithoutPanningAndPointerButtonClicks)
{
    const Ref<Object> dial =
        Add({0, 0},
            R"("DragRotate": {"leftRotate": -30, "rightRotate": 60}, "BoxCollider": {"size": 5})");
    // Listen knows only TouchItem and MyCollButton, so this button gets a handler of its own.
    Add({6, 0}, R"("MyUIBtn": {})")->Get<MyUIBtn>()->OnPressClick.Add(AppOwner(), [this] {
        heard = "click";
    });

    // Seen from the dial's centre, the finger goes from 0 to 45 degrees. The next drag is a
    // quarter turn, which would pass rightRotate, so the dial stops at 60.
    player->Drag(At(2, 0), At(2, 2));
    EXPECT_NEAR(dial->LocalRotation(), 45, 0.5);
    player->Drag(At(2, 0), At(0, 2));
    EXPECT_NEAR(dial->LocalRotation(), 60, 0.01);
    EXPECT_EQ(CameraX(), 0);

    player->Tap(At(6, 0));
    EXPECT_EQ(heard, "click");
}

using PanTest = PlayTest;
/// The room's end less half the width of the view.
constexpr float kTravel = 20 - 9.6f;

TEST_F(PanTest, FlickGlidesOnForEightStepsAndAStillFingerNotAtAll)
{
    // Moving 50 pixels left in one step shifts the camera 0.5 units right. The glide repeats that
    // for eight steps, 8 * 0.5 = 4, and ends at 4.5.
    player->Down({1000, 500});
    Step();
    player->Move({950, 500});
    Step();
    player->Up();
    Wait(0.5f);
    EXPECT_NEAR(CameraX(), 0.5 + 4, 0.01);

    player->Down({1000, 500});
    Step();
    player->Slide({1100, 500});
    // The finger rests before it lifts, which leaves no speed to glide with: 100 pixels right take
    // one unit from 4.5, and 3.5 remains.
    Step(2);
    player->Up();
    Wait(0.5f);
    EXPECT_NEAR(CameraX(), 3.5, 0.01);
}

TEST_F(PanTest, TapAfterAFlickDoesNotRepeatIt)
{
    player->Down({1000, 500});
    Step();
    player->Move({950, 500});
    Step();
    player->Up();
    Wait(0.5f);
    const float afterFlick = CameraX();

    // This touch has no movement of its own, so a speed left over from the flick would show up as
    // a second glide.
    player->Down({1000, 500});
    player->Up();
    Wait(0.5f);
    EXPECT_EQ(CameraX(), afterFlick);
}

TEST_F(PanTest, ParallaxLayerStartsEveryVisitInTheSamePlace)
{
    const Ref<Object> hills = Add({2, 1}, R"("MoveBg": {})");
    for (int visit = 0; visit < 2; ++visit) {
        // Each round starts with the camera at 0 and ends with it at 5. A shift carried over from
        // the first visit would put the hills somewhere else in the second.
        Player::PutCamera(0);
        MyEvent::Instance()._CloseLoading(SceneNameType::backyard);
        Player::PutCamera(5);
        Step();
        EXPECT_THAT(hills, StandsAt(1, 1));
        MyEvent::Instance()._GetMyData();
    }
}

TEST_F(PanTest, NarrowRoomIsStretchedToTheScreenAndOnlyWiggles)
{
    // The room is now 10 units wide, less than the view, so there is nowhere to pan.
    room->Find("Left")->SetPosition(Vec2(-5, -5));
    room->Find("Right")->SetPosition(Vec2(5, -5));
    room->Add<FitLeftRightPoint>();
    Step();

    player->Down({200, 500});
    Step();
    // A pull of 1000 pixels would be ten units in a wide room. Here it gives a tenth of a unit,
    // which is undone after the release.
    player->Slide({1200, 500});
    EXPECT_NEAR(CameraX(), -0.1, 0.001);
    player->Up();
    Wait(0.3f);
    EXPECT_NEAR(CameraX(), 0, 0.001);
}

TEST_F(PanTest, ViewResistsPastTheEndAndSpringsBack)
{
    Player::PutCamera(-kTravel);
    player->Down({200, 500});
    Step();
    // Three units of pull beyond the end move the view by less than half a unit. The next slide
    // brings the pull to 17 units, and the view still goes no further than one unit past the end.
    player->Slide({500, 500});
    EXPECT_THAT(-kTravel - CameraX(), testing::AllOf(testing::Gt(0.2), testing::Lt(0.5)));
    player->Slide({1900, 500});
    EXPECT_GE(CameraX(), -kTravel - 1.001);

    player->Up();
    Wait(0.3f);
    EXPECT_NEAR(CameraX(), -kTravel, 0.01);
}

TEST_F(PanTest, ItemAtTheScreensEdgeScrollsAlongThePathToTheRoomsEnd)
{
    MoveCam::Instance().SetCamPath(
        Add({0, 0}, "", R"({"position": [0, 0]}, {"position": [20.8, 2]})"));
    AddToy({0, 0});

    player->Down(At(0, 0));
    Step();
    // The finger rests 20 pixels from the right edge and is never lifted, so the scrolling goes on
    // during the Wait.
    player->Slide({1900, 540});
    Wait(2);

    // The camera stops at x = 10.4, half of the path's 20.8, and so at half of its height of 2.
    EXPECT_THAT(FindObject("camera"), StandsAt(kTravel, 1));
}

} // namespace
} // namespace dewdrop
