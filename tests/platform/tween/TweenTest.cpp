/*
 * Checks tweens by letting simulated time pass and comparing where the shared toy stands with
 * values worked out by hand. A test starts a tween on the toy, steps time with Wait and reads back
 * X(), while Count() hands out callbacks that raise one shared counter. Most walks are linear, so
 * an expected position is a plain proportion of the distance. The last test needs no scene and
 * samples the ease curves directly.
 */
#include "platform/tween/Tween.h"

#include "support/AppTest.h"

namespace dewdrop {
namespace {

class TweenTest : public AppTest {
protected:
    Tween Walk(float to, float seconds)
    {
        // Linear, so a quarter of the time means a quarter of the way.
        return Tween::MoveX(toy, to, seconds).SetEase(Ease::Linear);
    }
    float X() const { return toy->Position().x; }
    std::function<void()> Count()
    {
        return [this] { ++calls; };
    }

    Ref<Object> toy = Object::Create("toy");
    int calls = 0;
};

constexpr float kClose = 1e-3f;

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndRunsOnWhileHidden)
{
    Tween::MoveX(toy, 10, 1).SetDelay(0.5f).OnComplete(toy, Count());
    toy->SetActive(false);
    Wait(0.25f);
    toy->SetPosition(Vec2(2, 5));
    Wait(0.75f);
    // The start is read at 0.5 s, after the toy was moved to x 2. Half of the run is over here,
    // and the default ease has covered three quarters of the 8 units.
    EXPECT_NEAR(X(), 2 + 8 * 0.75f, kClose);
    Wait(0.5f);
    EXPECT_EQ(toy->Position(), Vec3(10, 5, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NothingRunsForADeadTargetOrOwner)
{
    const auto other = Object::Create("other");
    // The tween itself still finishes, but its callback belongs to an object that is gone by then.
    Walk(1, 0.5f).OnComplete(other, Count());
    Tween::Scale(other, 2, 0.5f).OnComplete(toy, Count()).OnUpdate(toy, [&] {
        other->DestroyNow();
    });
    Wait(1);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, YoyoComesBackAndCanBeJumpedInto)
{
    const Tween swing = Walk(4, 1).SetLoops(kForever, LoopType::Yoyo).OnStepComplete(toy, Count());
    // 1.25 s is a quarter into the second, returning pass: 4 - 1 = 3. The turn at 1 s is jumped
    // over and not counted, so the single call below comes from the turn at 2 s.
    swing.Goto(1.25f);
    EXPECT_NEAR(X(), 3, kClose);
    Wait(1);
    EXPECT_NEAR(X(), 1, kClose);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SpeedBasedPathGoesThroughItsPointsAtAnEvenPace)
{
    // The last argument is a speed here: 3 + 1 units at 2 a second take 2 s, and 1.75 s covers 3.5
    // units, half way up the second stretch.
    const Tween path =
        Tween::Path(toy, {{3, 0, 0}, {3, 1, 0}}, 2).SetSpeedBased().SetEase(Ease::Linear);
    Wait(1.75f);
    EXPECT_NEAR(Distance(toy->Position(), {3, 0.5f}), 0, kClose);
    Wait(0.25f);
    EXPECT_FALSE(path.IsActive());
}

TEST_F(TweenTest, TurnTakesTheShorterWay)
{
    toy->SetRotation(170);
    // From 170 to -150 is 40 degrees through 180, against 320 the other way, so half way is 190,
    // which reads as -170.
    Tween::RotateZ(toy, -150, 1).SetEase(Ease::Linear);
    Wait(0.5f);
    EXPECT_NEAR(toy->Rotation(), -170, 0.01f);
}

TEST_F(TweenTest, KeptChainPlaysBackwardsAndAgain)
{
    // The walk and the scaling share 0 to 0.5 s, the pause lasts until 1 s and the second walk
    // until 2 s. At 1.5 s the toy is half way from 2 to 6. Without SetAutoKill(false) the chain
    // could not be replayed after its end.
    const Tween chain = Tween::Sequence(toy)
                            .AppendCallback(toy, Count())
                            .Append(Walk(2, 0.5f))
                            .Join(Tween::Scale(toy, 3, 0.5f))
                            .AppendInterval(0.5f)
                            .Append(Walk(6, 1))
                            .AppendCallback(toy, Count())
                            .SetAutoKill(false);
    Wait(1.5f);
    EXPECT_NEAR(X(), 4, kClose);
    Wait(1);
    EXPECT_EQ(calls, 2);

    chain.PlayBackwards();
    Wait(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(toy->LocalScale(), Vec2(1));
    // Playing backwards passes both callbacks without running them; the restart runs both again.
    EXPECT_EQ(calls, 2);

    chain.Restart();
    Wait(3);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(calls, 4);
}

TEST_F(TweenTest, LoopingChainRunsEachCallbackOnceAPass)
{
    Tween::Sequence(toy).Append(Walk(1, 0.31f)).AppendCallback(toy, Count()).SetLoops(3);
    Wait(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, KillIsSilentAndCompleteIsNot)
{
    Walk(5, 1).OnComplete(toy, Count()).Kill();
    Wait(2);
    EXPECT_EQ(X(), 0);
    Walk(7, 1).OnComplete(toy, Count()).Complete();
    Wait(2);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(calls, 1);
}

TEST(EaseTest, NoEaseJumps)
{
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring samples may differ by 0.02 over a step of 0.001, so a curve may be steep
        // but must not skip.
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << EnumName(ease) << t;
    }
}

} // namespace
} // namespace dewdrop
