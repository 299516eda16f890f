/*
 * Times single queries and one mesh build, with no frame stepped. The first two benchmarks keep a
 * Player alive while they fill a scene at random and query it at fixed points; the last needs only
 * a plan.
 */
#include "platform/navigation/WalkableMesh.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "playtest/Player.h"

#include <benchmark/benchmark.h>

namespace dewdrop {
namespace {

void PickAndDropAmong500Colliders(benchmark::State& state)
{
    const Player player({});
    for (int i = 0; i < 500; ++i) {
        const auto thing = Object::Create("thing");
        thing->SetPosition(Vec2(Random::Range(-75.0f, 75.0f), Random::Range(-5.0f, 5.0f)));
        // Boxes of 2 by 2 over an area of 150 by 10: a point well inside lies in 500 * 4 / 1500,
        // or about 1.3 of them.
        thing->Add<BoxCollider>()->SetSize(Vec2(2));
    }
    for ([[maybe_unused]] auto pass : state) {
        // Both queries fall in one pass, so the figure is their sum.
        benchmark::DoNotOptimize(Physics::AtPoint({0, 0}));
        benchmark::DoNotOptimize(Physics::RayDown({0, 4}));
    }
}
BENCHMARK(PickAndDropAmong500Colliders)->Unit(benchmark::kMicrosecond);

void RaycastAmong300Images(benchmark::State& state)
{
    const Player player({});
    const auto canvas = Object::Create("canvas")->Add<Canvas>();
    for (int i = 0; i < 300; ++i) {
        const auto picture = Object::Create("picture", canvas->object());
        picture->SetLocalPosition(
            Vec2(Random::Range(-900.0f, 900.0f), Random::Range(-500.0f, 500.0f)));
        picture->Add<Image>()->GetRect().SetSize(Vec2(130));
    }
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(EventSystem::RaycastAll({960, 540}));
}
BENCHMARK(RaycastAmong300Images)->Unit(benchmark::kMicrosecond);

void CutARoomsFloor(benchmark::State& state)
{
    // The hole reaches from -4 to -1 but the floor ends at -2, so it cuts a notch into the upper
    // edge and leaves a strip 1 high below.
    const WalkableMesh::Plan plan{.floors = {{{-76, -5}, {76, -5}, {76, -2}, {-76, -2}}},
                                  .holes = {{{3, -4}, {9, -4}, {9, -1}, {3, -1}}},
                                  .limits = {}};
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(WalkableMesh::Build(plan));
}
BENCHMARK(CutARoomsFloor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dewdrop
