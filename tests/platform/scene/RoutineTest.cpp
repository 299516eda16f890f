/*
 * Checks when a routine resumes, what ends it and when its memory goes. A probe on an object
 * called host starts the routines, which write to a shared diary, and the tests step the frames by
 * hand and then read it. Taking the diary also empties it, so a second look shows just what came
 * since.
 */
#include "support/AppTest.h"
#include "support/Probe.h"

namespace dewdrop {
namespace {

using testing::ElementsAre;

class RoutineTest : public AppTest {
protected:
    /// How many frames pass until the wait is over; -1 when it never is.
    int FramesTaken(dewdrop::Wait wait)
    {
        const RoutineHandle routine = host->StartRoutine(host->NoteAfter(std::move(wait), "done"));
        for (int frames = 0; frames < 200; ++frames, Step()) {
            if (!routine.IsRunning())
                return frames;
        }
        return -1;
    }

    static bool Finished() { return std::ranges::count(Probe::TakeDiary(), "host.done") > 0; }

    Ref<Probe> host = Object::Create("host")->Add<Probe>();
};

TEST_F(RoutineTest, EachWaitLastsItsFrames)
{
    EXPECT_EQ(FramesTaken(Frames(0)), 0);
    EXPECT_EQ(FramesTaken(Frames(2)), 2);
    EXPECT_EQ(FramesTaken(Seconds(0)), 1);
    // A frame is a sixtieth of a second here: 1.5 s is 90 frames, and 1.51 s is 90.6, which rounds
    // up to 91.
    EXPECT_EQ(FramesTaken(Seconds(1.5f)), 90);
    EXPECT_EQ(FramesTaken(Seconds(1.51f)), 91);
    EXPECT_EQ(FramesTaken(Until([] { return true; })), 0);
    int tests = 0;
    // The condition is tested at once and then once a frame: true on tests 1 to 3, false on the
    // 4th, after 3 frames.
    EXPECT_EQ(FramesTaken(While([&] { return ++tests < 4; })), 3);
}

TEST_F(RoutineTest, ResumesBetweenTickAndLateTickOrAfterThemAtTheEndOfTheFrame)
{
    host->onNote = [&](const std::string& now) {
        if (now == "Begin") {
            host->StartRoutine(host->NoteAfter(NextFrame(), "next"));
            host->StartRoutine(host->NoteAfter(EndOfFrame(), "end"));
        }
    };
    Probe::TakeDiary();
    Step(2);
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("host.Begin", "host.Tick", "host.LateTick", "host.end", "host.Tick",
                            "host.next", "host.LateTick"));
}

TEST_F(RoutineTest, DeactivationStopsForGoodButDisablingDoesNot)
{
    host->StartRoutine(host->NoteAfter(Frames(2), "done"));
    host->SetActive(false);
    // An inactive host hands back an empty handle, even for a wait of no frames.
    EXPECT_FALSE(host->StartRoutine(host->NoteAfter(Frames(0), "done")));
    host->SetActive(true);
    host->StartRoutine(host->NoteAfter(Frames(2), "done")).Stop();
    Step(3);
    EXPECT_FALSE(Finished());

    host->StartRoutine(host->NoteAfter(Frames(2), "done"));
    host->SetEnabled(false);
    Step(2);
    EXPECT_TRUE(Finished());
}

Routine Errand(Ref<Probe> host, Ref<Probe> guest)
{
    co_await guest->NoteAfter(Frames(2), "back");
    host->Note("done");
}

TEST_F(RoutineTest, AwaitedRoutineRunsInPlaceAndEndsItsCallerIfItsObjectDies)
{
    const auto guest = Object::Create("guest")->Add<Probe>();
    host->StartRoutine(Errand(host, guest));
    Step(2);
    EXPECT_TRUE(Finished());

    const RoutineHandle errand = host->StartRoutine(Errand(host, guest));
    // Destroy() takes effect at the end of the first step, before the guest's two frames are up.
    guest->object().Destroy();
    Step(3);
    EXPECT_FALSE(errand || Finished());
}

Routine Vanish(Ref<Probe> host, std::shared_ptr<int> steps)
{
    co_await NextFrame();
    host->object().DestroyNow();
    // The body runs on without its host as far as the next wait, and is not resumed from there.
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST_F(RoutineTest, MayDestroyItsOwnHostAndIsThenFreed)
{
    const auto steps = std::make_shared<int>(0);
    host->StartRoutine(Vanish(host, steps));
    Step(3);
    EXPECT_EQ(*steps, 1);
    // The routine's parameter was a second owner of the number, so a count of one shows that its
    // frame was freed.
    EXPECT_EQ(steps.use_count(), 1);
}

} // namespace
} // namespace dewdrop
