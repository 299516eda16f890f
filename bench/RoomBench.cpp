// The fullest rooms, with all 25 fairies and all furniture, panned from end to end.

#include "TimedGame.h"
#include "foundation/panels/GameUI.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlDevice.h"

#include <fstream>

namespace dewdrop {
namespace {

constexpr float kMilliseconds = 1000;

/// Starts where the fairies crowd, then goes to one end, to the other and back.
void Pan(const std::function<void()>& frame)
{
    constexpr float kUnitsAFrame = 0.15f, kFar = 1000;
    const Ref<CombinRoomBase> room = CombinRoomBase::Current();
    float x = 0;
    for (const float end : {room->ClampCameraX(-kFar), room->ClampCameraX(kFar), 0.0f}) {
        while (x != end) {
            x = std::clamp(end, x - kUnitsAFrame, x + kUnitsAFrame);
            Player::PutCamera(x);
            frame();
        }
    }
}

/// The most that the process has held since this was last asked.
double TakePeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes / 1024;
}

/// The 99th percentile, whose limit is 2 ms. At most 40 draw calls.
void FullRoomFrameWithoutGl(benchmark::State& state, SceneNameType room)
{
    for ([[maybe_unused]] auto pass : state) {
        TimedGame game;
        game.GetPlayer().GetHost().drawsEveryFrame = false;
        game.OpenTitle(Records::Complete(room));
        game.Enter(room);
        game.TakeFrames();
        std::vector<double> drawCalls, overdraw;
        Pan([&] {
            DrawStats stats;
            game.Do([&] { stats = RehearseScreen(); });
            drawCalls.push_back(stats.drawCalls);
            overdraw.push_back(stats.overdraw);
        });
        const auto frames = game.TakeFrames();
        state.SetIterationTime(Percentile(frames, 0.99));
        state.counters["medianMs"] = Percentile(frames, 0.5) * kMilliseconds;
        state.counters["mostDrawCalls"] = Percentile(drawCalls, 1);
        state.counters["medianDrawCalls"] = Percentile(drawCalls, 0.5);
        state.counters["medianOverdraw"] = Percentile(overdraw, 0.5);
    }
}
BENCHMARK_CAPTURE(FullRoomFrameWithoutGl, fairyRoom, SceneNameType::fairyRoom)->Apply(Once);
BENCHMARK_CAPTURE(FullRoomFrameWithoutGl, backyard, SceneNameType::backyard)->Apply(Once);

/// The median, whose limit is 16.7 ms; compare `ThreeBareLayersAt720p`. At most 400 MB resident,
/// which is taken with both rooms loaded and the cabin opened over the crowd.
void FullRoomFrameAt720p(benchmark::State& state, SceneNameType room)
{
    for ([[maybe_unused]] auto pass : state) {
        TakePeakResidentMegabytes();
        TimedGame game;
        game.OpenTitle(Records::Complete(room));
        game.Enter(room == SceneNameType::backyard ? SceneNameType::fairyRoom
                                                   : SceneNameType::backyard);
        game.Enter(room);
        game.TakeFrames();
        const GlDevice* device = GlDevice::Acquire();
        const PageStats before = device ? device->Stats() : PageStats();
        Pan([&] { game.Do([] {}); });
        const auto frames = game.TakeFrames();
        const PageStats after = device ? device->Stats() : PageStats();
        state.SetIterationTime(Percentile(frames, 0.5));
        state.counters["p99Ms"] = Percentile(frames, 0.99) * kMilliseconds;
        state.counters["longestMs"] = Percentile(frames, 1) * kMilliseconds;
        state.counters["pageLoads"] = after.loads - before.loads;
        state.counters["pageLoadMB"] = static_cast<double>(after.bytes - before.bytes) / (1 << 20);
        state.counters["lateLoads"] = after.late - before.late;

        GameUI::Instance().ShowUI(UIPanelEnum::UI_FairyCabin);
        game.Wait(1);
        state.counters["peakMB"] = TakePeakResidentMegabytes();
    }
}
BENCHMARK_CAPTURE(FullRoomFrameAt720p, fairyRoom, SceneNameType::fairyRoom)->Apply(Once);
BENCHMARK_CAPTURE(FullRoomFrameAt720p, backyard, SceneNameType::backyard)->Apply(Once);

} // namespace
} // namespace dewdrop
