/*
 * Checks skeletal animation on tracks and the simpler clips that move objects. A cup follows the
 * bone "hand", so its position shows the finished pose after tracks, mixing and hooks have had
 * their turn. Listeners add to `heard`, which gives the order of events. The waits are chosen
 * against the short durations in the rig, so each expected place can be worked out by hand.
 */
#include "platform/skeleton/Animator.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/AppTest.h"

namespace dewdrop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A hundred units of the rig are one unit of the scene, and keys add to the bone's own place:
// halfway through "reach" the hand is at 100 + 50, so the cup is 1.5 away.
constexpr auto kRig = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100}],
  "animations": {
    "reach": {"duration": 1, "bones": {"hand": {"x": [[0, 0, "linear"], [1, 100]]}},
              "events": [[0.5, "grab"]]},
    "far": {"duration": 0.5, "bones": {"hand": {"x": [[0, 300]]}}},
    "raise": {"duration": 1, "bones": {"arm": {"rotation": [[0, 90]]}}}}})";

class SkeletonTest : public AppTest {
protected:
    SkeletonTest()
    {
        // The content has to be there before the build, which looks the rig up by name.
        UseContent({{"rigs/doll.json", kRig},
                    {"rigs/broken.json", R"({"animations": {"wave": {"bones": {"leg": {}}}}})"},
                    {"clips/hop.json",
                     R"({"duration": 1, "tracks": {"ball": {"y": [[0, 0], [1, 2]]}}})"}});
        doll = Build(R"({"components": {"SkeletonAnimation": {"rig": "doll", "defaultMix": 0}},
            "children": [{"name": "cup", "components": {"BoneFollower": {"bone": "hand"}}}]})")
                   ->Get<SkeletonAnimation>();
    }

    float CupIsOff(Vec2 expected) const
    {
        return Distance(doll->Find("cup")->Position(), expected);
    }

    Ref<SkeletonAnimation> doll;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, TracksAddUpMixAndGiveWayToTheAfterPoseHook)
{
    doll->SetAnimation(0, "reach", false);
    doll->SetAnimation(1, "raise", true);
    Wait(0.5f);
    // The raised arm turns the 1.5 from the x axis onto the y axis.
    EXPECT_LT(CupIsOff({0, 1.5f}), 1e-3);

    Wait(1);
    doll->SetEmptyAnimation(1);
    doll->SetAnimation(0, "far", false)->mixDuration = 1;
    Wait(0.5f);
    // "reach" has ended and holds its +100, and "far" gives +300. Halfway through the mix that is
    // +200, so the hand is at 300, or 3 in the scene.
    EXPECT_LT(CupIsOff({3, 0}), 1e-3);

    // The hook turns the arm after the tracks have posed it and before the cup follows. With the
    // mix over the hand is at 400, so half a turn puts the cup at -4.
    doll->afterPose.Add(doll, [&] { doll->BonePose("arm").rotation = 180; });
    Wait(1);
    EXPECT_LT(CupIsOff({-4, 0}), 1e-3);
}

TEST_F(SkeletonTest, QueuedAnimationWaitsForTheEndOfTheLoopInPlay)
{
    const auto reach = doll->SetAnimation(0, "reach", true);
    reach->onComplete.Add(doll, [&] { heard.emplace_back("loop"); });
    reach->onEvent.Add(doll, [&](const std::string& name) { heard.push_back(name); });
    Wait(1.25f);
    // Queued at 1.25 s, in the second loop, so it starts at 2 s, after that loop's own grab and
    // completion.
    doll->AddAnimation(0, "far", false)->onStart.Add(doll, [&] { heard.emplace_back("far"); });
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("grab", "loop", "grab", "loop", "far"));
}

TEST_F(SkeletonTest, ReplacedAnimationNeverCompletesAndAListenerMayDestroyTheDoll)
{
    doll->SetAnimation(0, "far", false)->onComplete.Add(doll, [&] { heard.emplace_back("far"); });
    Wait(0.25f);
    // "far" is replaced at 0.25 s of its 0.5 s. It still fades out for a second, but must not
    // report its end in that time.
    const auto reach = doll->SetAnimation(0, "reach", false);
    reach->mixDuration = 1;
    reach->onComplete.Add(doll, [&] { doll->object().DestroyNow(); });
    // This listener belongs to the doll too, which the one before it has destroyed, so it must be
    // skipped.
    reach->onComplete.Add(doll, [&] { heard.emplace_back("too late"); });
    Wait(2);
    EXPECT_FALSE(doll);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(SkeletonTest, UnknownNamesAreReportedAndTheGameGoesOn)
{
    // An unknown animation still gives an entry to listen to, and that entry completes, so a game
    // waiting for its end is not stuck.
    doll->SetAnimation(0, "fly", false)->onComplete.Add(doll, [&] { heard.emplace_back("on"); });
    doll->SetAttachment("hat", "");
    Rig::Load("broken");
    Step();
    EXPECT_THAT(heard, ElementsAre("on"));
    EXPECT_THAT(Take(Happening::Error),
                ElementsAre(HasSubstr("\"fly\""), HasSubstr("\"hat\""),
                            "rigs/broken.json > wave: unknown bone \"leg\""));
}

TEST_F(SkeletonTest, ClipMovesFromTheRestPoseEachTimeItIsPlayed)
{
    const auto animator = Build(R"({"components": {"Animator": {"clip": "hop"}},
        "children": [{"name": "ball", "position": [0, 1]}]})")
                              ->Get<Animator>();
    animator->onComplete.Add(animator, [&] { heard.emplace_back("end"); });
    Wait(2);
    animator->Play();
    animator->Find("ball")->SetLocalPosition(Vec2(5, 0));
    Wait(2);
    // The second play starts again from the rest height 1 and ends at 1 + 2 = 3, whatever y was
    // set in between. No track moves x, so the 5 stays.
    EXPECT_EQ(animator->Find("ball")->Position(), Vec3(5, 3, 0));
    EXPECT_THAT(heard, ElementsAre("end", "end"));
}

} // namespace
} // namespace dewdrop
