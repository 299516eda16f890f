/*
 * Drives a player through real frames to check that an object under HeldUntilLoaded stays undrawn
 * until its page is in, and then appears complete. The fixture sets up one camera and one sprite
 * whose page is a single colour, so one pixel tells whether the sprite was drawn. The tests call
 * Hold and, where frames matter, alternate a real sleep with Step until IsHolding turns false,
 * then read the pixel and the device's counters.
 */
#include "platform/render/HeldUntilLoaded.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "support/AppTest.h"
#include "support/PageFile.h"

#include <chrono>
#include <thread>

namespace dewdrop {

namespace {

constexpr Color kPageColor{0, 1, 0, 1};
// Frames before a waiting loop gives up: 600 sleeps of 16 ms are at least 9.6 seconds. A hold that
// never ends then fails the check after the loop instead of hanging the test.
constexpr int kPatience = 600;
/// Frames come at the screen's pace, as the pages come in on a worker in real time.
constexpr std::chrono::milliseconds kFrame{16};
/// Far beyond the camera's view.
constexpr float kFarOff = 1000;
/// On the test's small screen, a sprite shown this large samples the page's largest level.
constexpr float kMagnified = 4;

class HeldUntilLoadedTest : public AppTest {
protected:
    HeldUntilLoadedTest()
    {
        player->GetHost().Resize({384, 216});
        // Hold holds nothing while this is off, as the last test shows, so the others depend on
        // it.
        player->GetHost().drawsEveryFrame = true;
        shown->sprite = Sprite::FromTexture(WriteOneColourPage(
            folder / "test.0.page", {kAtlasPageSize, kAtlasPageSize}, kPageColor));
        shown->object().SetLocalScale(0.2f);
    }

    // The centre of the 384 x 216 screen set in the constructor; change the two together.
    Color Middle() const { return CaptureScreen()->GetPixel(192, 108); }

    // Initialised in this order, before the constructor's body uses them: hold is added to the
    // object of shown, so it has to come after it.
    Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    Ref<SpriteRenderer> shown = Object::Create("shown")->Add<SpriteRenderer>();
    Ref<HeldUntilLoaded> hold = shown->object().Add<HeldUntilLoaded>();
};

TEST_F(HeldUntilLoadedTest, WhatIsHeldAppearsWholeOnceItsPagesAreInAndNoFrameStallsOnThem)
{
    hold->Hold();
    Step();
    EXPECT_TRUE(hold->IsHolding());
    EXPECT_EQ(Middle(), kBlack);
    for (int frame = 0; frame < kPatience && hold->IsHolding(); ++frame) {
        std::this_thread::sleep_for(kFrame);
        Step();
    }
    EXPECT_FALSE(hold->IsHolding());
    EXPECT_EQ(Middle(), kPageColor);
    // Read after Middle, so that the captured picture counts too.
    EXPECT_EQ(GlDevice::Acquire()->Stats().late, 0);
}

TEST_F(HeldUntilLoadedTest, WhatIsHeldWhileItFadesInIsWaitedForAsItWillBeDrawn)
{
    const Ref<CanvasGroup> fade = shown->object().Add<CanvasGroup>();
    fade->alpha = 0;
    hold->Hold();
    Step();
    EXPECT_TRUE(hold->IsHolding());
    for (int frame = 0; frame < kPatience && hold->IsHolding(); ++frame) {
        std::this_thread::sleep_for(kFrame);
        Step();
    }
    // No Step follows, so the capture finds the page in only if the hold waited for it at zero
    // alpha.
    fade->alpha = 1;
    EXPECT_EQ(Middle(), kPageColor);
    EXPECT_EQ(GlDevice::Acquire()->Stats().late, 0);
}

TEST_F(HeldUntilLoadedTest, WhatIsHeldStartsItsTweensFromTheirFirstValueInTheFirstFrameThatDrawsIt)
{
    // Both get the same tween, but only this one is under the held object; the other is the
    // control.
    const Ref<Object> child = Object::Create("child", shown->object());
    const Ref<Object> apart = Object::Create("apart");
    hold->Hold();
    Tween::Scale(child, 2, 1);
    Tween::Scale(apart, 2, 1);
    Step();
    for (int frame = 0; frame < kPatience && hold->IsHolding(); ++frame) {
        EXPECT_EQ(child->LocalScale().x, 1) << "while it waits, frame " << frame;
        std::this_thread::sleep_for(kFrame);
        Step();
    }
    ASSERT_FALSE(hold->IsHolding());
    // The loop's last Step both ended the hold and drew the child, so its tween may not have
    // advanced yet.
    EXPECT_EQ(child->LocalScale().x, 1) << "in the frame that first draws it";
    EXPECT_GT(apart->LocalScale().x, 1) << "what is not held runs on";
    Step();
    EXPECT_GT(child->LocalScale().x, 1);
}

TEST_F(HeldUntilLoadedTest, WhatIsMadeOutOfSightIsSharpInTheFirstFrameThatDrawsIt)
{
    // Made far off, as a fairy who hatches is made before she is put on the stage, larger.
    shown->object().SetPosition(Vec3(kFarOff, 0, 0));
    hold->Hold();
    for (int frame = 0; frame <= HeldUntilLoaded::kMostFramesHeld; ++frame) {
        std::this_thread::sleep_for(kFrame);
        Step();
        EXPECT_FALSE(hold->IsHolding()) << "out of view, it holds nothing back, frame " << frame;
    }
    shown->object().SetPosition(Vec3(0));
    shown->object().SetLocalScale(kMagnified);
    // IsHolding is still false from the loop above, so the first pass must run regardless;
    // otherwise no frame would see the object in its new place.
    for (int frame = 0; frame == 0 || (frame < kPatience && hold->IsHolding()); ++frame) {
        std::this_thread::sleep_for(kFrame);
        Step();
    }
    EXPECT_FALSE(hold->IsHolding());
    EXPECT_EQ(Middle(), kPageColor);
    EXPECT_EQ(GlDevice::Acquire()->Stats().standIns, 0);
    EXPECT_EQ(GlDevice::Acquire()->Stats().late, 0);
}

TEST_F(HeldUntilLoadedTest, WithoutPicturesNothingWaits)
{
    player->GetHost().drawsEveryFrame = false;
    hold->Hold();
    EXPECT_FALSE(hold->IsHolding());
}

} // namespace

} // namespace dewdrop
