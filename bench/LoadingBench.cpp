/*
 * Times the start of the game and the switch to a room, each from a newly launched game. A Launch
 * owns a temporary data folder and the Player that runs on it, and steps frames until a condition
 * holds. The benchmarks hand their own times to the library: the first reports the whole wait, the
 * second only the longest frame.
 */
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/video/VideoPlayer.h"
#include "playtest/Player.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace dewdrop {

namespace {

using Clock = std::chrono::steady_clock;

/// A first run of the real game at 720p, with every frame drawn.
class Launch {
public:
    Launch()
    {
        player.emplace(ScriptedHost::Options{.paths = {.data = data}, .size = {1280, 720}});
        player->GetHost().drawsEveryFrame = true;
        player->Launch();
    }
    ~Launch()
    {
        // The game has to end before its folder is removed. Left to the member's own destruction,
        // it would still be running on deleted files.
        player.reset();
        std::filesystem::remove_all(data);
    }

    /// Runs frames until `done`, and gives the seconds that the longest of them took.
    double LongestFrameUntil(const std::function<bool()>& done)
    {
        std::chrono::duration<double> longest{};
        // The condition is asked before each frame, so if it holds at once, no frame runs and the
        // result is 0.
        while (!done()) {
            const auto start = Clock::now();
            player->Step();
            // The clock's difference has another duration type than `longest`, so max needs its
            // type spelled out.
            longest = std::max<decltype(longest)>(longest, Clock::now() - start);
        }
        return longest.count();
    }

private:
    static std::filesystem::path NewFolder()
    {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string that can be
        // changed.
        std::string pattern = std::filesystem::temp_directory_path() / "dewdrop-bench-XXXXXX";
        return mkdtemp(pattern.data());
    }

    std::filesystem::path data = NewFolder();
    std::optional<Player> player;
};

/// The limit is 1 s.
void LaunchToTheLogosFirstFrame(benchmark::State& state)
{
    for ([[maybe_unused]] auto pass : state) {
        const auto start = Clock::now();
        Launch launch;
        // The longest frame is of no interest here; the call only runs the game until the logo is
        // there and white.
        launch.LongestFrameUntil([] {
            const auto logo = FindInScene<VideoPlayer>();
            return logo && logo->color == kWhite;
        });
        // Taken while `launch` still lives, so ending the game and removing its folder are not
        // counted.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(LaunchToTheLogosFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

/// From the request to the overlay's closing. The limit is 50 ms.
void LongestFrameOfARoomSwitch(benchmark::State& state, SceneNameType room)
{
    for ([[maybe_unused]] auto pass : state) {
        Launch launch;
        // The switch is asked for only once MyGlobal is in the scene and has its leftRange.
        launch.LongestFrameUntil([] {
            const auto global = FindInScene<MyGlobal>();
            return global && global->leftRange;
        });
        const auto start = Clock::now();
        // The request runs outside any frame, so LongestFrameUntil does not see it. It is timed by
        // itself and reported as requestMs, beside the longest frame and not added to it.
        DontDestory::Instance().LoadSceneFakeAsync(room, true);
        const std::chrono::duration<double> request = Clock::now() - start;
        const double longest =
            launch.LongestFrameUntil([] { return !DontDestory::Instance().IsSwitching(); });
        state.SetIterationTime(longest);
        state.counters["requestMs"] = request.count() * 1000;
    }
}
BENCHMARK_CAPTURE(LongestFrameOfARoomSwitch, fairyRoom, SceneNameType::fairyRoom)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(LongestFrameOfARoomSwitch, backyard, SceneNameType::backyard)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

} // namespace dewdrop
