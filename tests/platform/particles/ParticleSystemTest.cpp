/*
 * Runs particle systems for a known time and compares the number, place and speed of their
 * particles with values worked out by hand. Systems are built from JSON fields, and what a test
 * leaves out keeps its default. Particles change only as frames pass, so each check follows a Step
 * or a Wait.
 */
#include "platform/particles/ParticleSystem.h"

#include "support/AppTest.h"
#include "support/Near.h"

namespace dewdrop {
namespace {

using testing::SizeIs;

class ParticleSystemTest : public AppTest {
protected:
    static Ref<ParticleSystem> Make(const std::string& fields, Ref<Object> parent = {})
    {
        return Build(R"({"components": {"ParticleSystem": {)" + fields + "}}}", parent)
            ->Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, BurstsFireOnceAPassAndAgainOnReuse)
{
    const auto system = Make(R"("burst": 5, "bursts": [{"time": 0.5, "count": 3}], "lifetime": 2)");
    Wait(1.5f);
    // 5 at the start and 3 at half a second, all still alive because they last 2 seconds.
    EXPECT_THAT(system->Particles(), SizeIs(8));
    Wait(1.5f);
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    Step();
    system->SetActive(false);
    system->SetActive(true);
    Step();
    // Playing and then switching the object off and on must not add up to 10: the system starts
    // afresh.
    EXPECT_THAT(system->Particles(), SizeIs(5));
}

TEST_F(ParticleSystemTest, StoppingLetsTheLivingEndAndReachesChildren)
{
    const auto parent = Make(R"("loop": true, "rateOverTime": 1000, "maxParticles": 7)");
    const auto child =
        Make(R"("loop": true, "rateOverTime": 20, "prewarm": true)", parent->object());
    Step();
    // A sixtieth of a second at 1000 a second makes 16, cut to the 7 allowed.
    EXPECT_THAT(parent->Particles(), SizeIs(7));
    // Prewarming fills the system at once: 20 a second, each living a second.
    EXPECT_NEAR(child->Particles().size(), 20, 1);

    parent->Stop();
    Wait(0.5f);
    // Only the parent was stopped, yet the child makes no more either, and half of its particles
    // have reached their end.
    EXPECT_NEAR(child->Particles().size(), 10, 1);
    Wait(0.6f);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, AWorldSpaceTrailStaysAlongTheWayAndCanChangeSpace)
{
    const auto system = Make(R"("worldSpace": true, "rateOverDistance": 1, "speed": 0)");
    system->object().SetPosition(Vec2(50, 0)); // being placed before its first frame is no travel
    Step();
    system->object().SetPosition(Vec2(54, 0));
    Step();
    // One particle for each of the 4 units from 50 to 54; the last in the list is the one at 51.
    ASSERT_THAT(system->Particles(), SizeIs(4));
    EXPECT_THAT(system->Particles().back().position, IsAt(51, 0));

    system->SimulateIn(Build(R"({"position": [50, 0], "scale": 0.01})"));
    // Seen from an object at 50 with scale 0.01, world x 51 becomes (51 - 50) / 0.01 = 100.
    EXPECT_THAT(system->Particles().back().position, IsAt(100, 0, 0.1));
}

TEST_F(ParticleSystemTest, GravityBendsAFlightAndDragEndsOne)
{
    const std::string shot = R"("burst": 1, "direction": 0, "spread": 0, "lifetime": 3, )";
    const auto thrown = Make(shot + R"("gravity": 2)");
    const auto braked = Make(shot + R"("drag": 5)");
    Wait(1);
    // After a second at speed 1, x is 1, and the fall is half of 2 · 1², also 1.
    EXPECT_THAT(thrown->Particles().front().position, IsAt(1, -1, 0.05));
    // Exactly zero: drag must bring the particle to rest, not just slow it or turn it back.
    EXPECT_EQ(braked->Particles().front().velocity, Vec2(0));
}

} // namespace
} // namespace dewdrop
