/*
 * Asks which colliders a ray, a point or another collider meets, and then which one the pointer
 * presses. The queries are made without a Step in between, so they must see each change of place
 * or state at once. The pointer hooks need frames, and there the collider in front takes the whole
 * press.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/ColliderPointer.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace dewdrop {
namespace {

using PhysicsTest = AppTest;

// Joins names and distances in the order of the hits, so one comparison checks all three.
std::string Describe(const std::vector<RayHit>& hits)
{
    std::string text;
    for (const RayHit& hit : hits)
        text += fmt::format("{}:{:.1f} ", hit.collider->Name(), hit.distance);
    return text;
}

TEST_F(PhysicsTest, ARayDownMeetsEveryShapeNearestFirstAndTiesFrontToBack)
{
    Build(R"({"children": [
        {"name": "slope", "components": {"EdgeCollider": {"points": [[-2, -9], [2, -7]]}}},
        {"name": "near", "position": [0, 0, -1], "components": {"BoxCollider": {"size": 2}}},
        {"name": "far", "position": [0, 0, 1], "components": {"BoxCollider": {"size": 2}}},
        {"name": "raised", "position": [0, 0, 2],
         "components": {"BoxCollider": {}, "SortingGroup": {"sortingOrder": 1}}},
        {"name": "bowl", "position": [0, -6],
         "components": {"PolygonCollider": {"points": [[-1, 2], [0, 0], [1, 2], [0, -1]]}}},
        {"name": "ball", "position": [0, -3], "scale": 2, "components": {"CircleCollider": {}}},
        {"name": "above", "position": [0, 3], "components": {"BoxCollider": {}}},
        {"name": "beside", "components": {"BoxCollider": {"offset": [1, -2]}}}]})");
    // The first three boxes hold the origin and tie at 0: sorting order puts "raised" first, then
    // z decides. The ball's top is at -3 + 1 = -2, the bowl's notch at -6, and the slope is at -8
    // halfway along. "above" lies behind the ray and "beside" starts at x = 0.5.
    EXPECT_EQ(Describe(Physics::RayDown({0, 0})),
              "raised:0.0 near:0.0 far:0.0 ball:2.0 bowl:6.0 slope:8.0 ");
    // "raised" reaches only to x = 0.5, the other two to 1.
    EXPECT_EQ(Describe(Physics::AtPoint({0.8f, 0})), "near:0.0 far:0.0 ");
}

TEST_F(PhysicsTest, QueriesSeeMovesAndSwitchesAtOnce)
{
    const auto plank = Build(R"({"components": {"BoxCollider": {"size": [4, 0.2]}}})");
    // Turned by 45 degrees about (10, 0), the plank runs through (11, 1), 1.4 from its middle and
    // so within its half length of 2. Unturned, it would reach only 0.1 up.
    const auto isHit = [] { return !Physics::AtPoint({11, 1}).empty(); };
    plank->SetPosition(Vec2(10, 0));
    plank->SetRotation(45);
    EXPECT_TRUE(isHit());
    EXPECT_TRUE(Physics::AtPoint({11, -1}).empty());

    plank->Get<Collider>()->SetEnabled(false);
    EXPECT_FALSE(isHit());
    // A disabled collider is not found, but still knows its bounds.
    EXPECT_THAT(plank->Get<Collider>()->Bounds().Center(), IsAt(10, 0));
    plank->Get<Collider>()->SetEnabled(true);
    EXPECT_TRUE(isHit());
    plank->DestroyNow();
    EXPECT_FALSE(isHit());
}

TEST_F(PhysicsTest, OverlapGoesByShapesAndNotByBounds)
{
    const auto ball = Build(R"({"components": {"CircleCollider": {"radius": 2}}})");
    const auto box = Build(R"({"components": {"BoxCollider": {}}})");
    // At (2.2, 2.2) the box's nearest corner is (1.7, 1.7), 2.4 from the centre and outside the
    // radius of 2, although the bounds overlap.
    for (const auto& [position, overlaps] :
         {std::pair{Vec2(0), true}, {{2.2f, 0}, true}, {{2.2f, 2.2f}, false}}) {
        box->SetPosition(position);
        EXPECT_EQ(ball->Get<Collider>()->Overlaps(*box->Get<Collider>()), overlaps);
    }
}

// Writes down each hook as it is called, so that one string shows both their number and their
// order.
class HookLog final : public Component, public ColliderPointerHandler {
public:
    void ColliderDown() override { log += "down "; }
    void ColliderDrag() override { log += "drag "; }
    void ColliderTap() override { log += "tap "; }
    void ColliderUp() override { log += "up "; }

    std::string log;
};

TEST_F(PhysicsTest, PointerHooksFollowThePressOfTheFrontCollider)
{
    Build(R"({"components": {"Camera": {}}})");
    const auto front =
        Build(R"({"position": [0, 0, -1], "components": {"BoxCollider": {}}})")->Add<HookLog>();
    const auto back = Build(R"({"components": {"BoxCollider": {}}})")->Add<HookLog>();
    // Let go over the collider, the press is a tap; let go in the screen's corner, it is only a
    // drag, but "up" still comes.
    for (const Vec2 release : {Vec2(960, 540), Vec2(10, 10)}) {
        player->Down({960, 540});
        Step(2);
        player->Move(release);
        player->Up();
        Step(2);
    }
    EXPECT_EQ(front->log, "down drag tap up down drag up ");

    player->Down({960, 540});
    Step();
    // The pressed object goes while the finger is down. The collider behind it must not inherit
    // the press, nor may it have heard the earlier ones.
    front->object().Destroy();
    Step(2);
    player->Up();
    Step();
    EXPECT_EQ(back->log, "");
}

} // namespace
} // namespace dewdrop
