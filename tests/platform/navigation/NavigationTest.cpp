/*
 * Places a floor with a hole and a separate island, then samples points on it and lets an agent
 * walk. Sampling, setting a destination and warping all put a point on the nearest floor in reach;
 * walking happens only in Step, a sixtieth of a second at a time.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace dewdrop {
namespace {

// How far a point found at an edge of the floor may lie from the exact edge.
constexpr double kCell = 0.11;

class NavigationTest : public AppTest {
protected:
    // The object stands at y = -4, so the long floor covers y from -6 to -2 and the hole y from -5
    // to -3, with x from -1 to 1.
    Ref<NavMesh> floor = Build(R"({"position": [0, -4], "components": {"NavMesh": {
        "floors": [[[-80, -2], [80, -2], [80, 2], [-80, 2]], [[90, -2], [95, -2], [95, 2], [90, 2]]],
        "holes": [[[-1, -1], [1, -1], [1, 1], [-1, 1]]]}}})")
                             ->Get<NavMesh>();
    Ref<NavAgent> agent =
        Build(R"({"position": [-4, -4, 7], "components": {"NavAgent": {"speed": 4}}})")
            ->Get<NavAgent>();
};

TEST_F(NavigationTest, SamplingFindsTheNearestFloorWithinTheRadiusOnly)
{
    EXPECT_THAT(*NavMesh::SamplePosition({5, -4.5f}, 1), IsAt(5, -4.5));
    EXPECT_THAT(*NavMesh::SamplePosition({5, 2}, 5), IsAt(5, -2, kCell));
    EXPECT_THAT(*NavMesh::SamplePosition({0.8f, -4}, 5), IsAt(1, -4, kCell));
    // The corner (-80, -2) is 4 away on both axes, but 5.7 in a straight line, more than the
    // radius of 5.
    EXPECT_FALSE(NavMesh::SamplePosition({-84, 2}, 5));

    floor->LimitTo(-10, 10);
    EXPECT_THAT(*NavMesh::SamplePosition({14, -4}, 5), IsAt(10, -4, kCell));
    floor->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({5, -4}, 5));
    EXPECT_FALSE(agent->SetDestination({5, -4}));
}

TEST_F(NavigationTest, AnAgentWalksRoundAHoleAtItsSpeed)
{
    ASSERT_TRUE(agent->SetDestination({4, -4}));
    const float length = agent->RemainingDistance();
    // Past the hole's corners: √10 to (-1, -3), 2 along its side and √10 down to the goal, about
    // 8.3.
    EXPECT_NEAR(length, 2 + 2 * std::sqrt(10), 0.2);

    // A little smaller than the hole, which is 2 wide, so brushing its edge is allowed.
    const Rect hole = Rect::Around({0, -4}, Vec2(1.8f));
    int frames = 0;
    for (; agent->HasPath() && frames < 600; ++frames) {
        Step();
        ASSERT_FALSE(hole.Contains(agent->object().Position()));
    }
    // 8.3 units at speed 4 take about 2.1 seconds, or 125 frames.
    EXPECT_NEAR(frames, length / 4 * 60, 1.5);
    EXPECT_THAT(agent->object().Position(), IsAt(4, -4));
    EXPECT_EQ(agent->object().Position().z, 7);
}

TEST_F(NavigationTest, AWalkToAnIslandEndsOnTheShoreAndDisablingForgetsIt)
{
    ASSERT_TRUE(agent->SetDestination({92, -4}));
    EXPECT_NEAR(agent->Destination().x, 80, kCell);

    agent->SetEnabled(false);
    agent->object().SetPosition(Vec2(7, 3));
    agent->SetEnabled(true);
    Step(5);
    // Had the walk been remembered, these frames would have led the agent back to the floor.
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->Warp(agent->object().Position()));
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_THAT(agent->object().Position(), IsAt(7, -2, kCell));
}

} // namespace
} // namespace dewdrop
