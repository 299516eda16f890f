#include "TimedGame.h"

#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"

#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace dewdrop {

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

void Once(benchmark::internal::Benchmark* measurement)
{
    measurement->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

TimedGame::TimedGame()
{
    std::string pattern = std::filesystem::temp_directory_path() / "dewdrop-bench-XXXXXX";
    data = mkdtemp(pattern.data());
    player.emplace(ScriptedHost::Options{.paths = {.data = data}, .size = {1280, 720}});
    player->GetHost().drawsEveryFrame = true;
    SetLogEnabled(false);
}

TimedGame::~TimedGame()
{
    player.reset();
    std::filesystem::remove_all(data);
    // What one measurement freed, on any thread, goes back to the system before the next one, so
    // that a peak of memory is that measurement's own.
    malloc_trim(0);
}

void TimedGame::OpenTitle(MyDataInfo record)
{
    SaveReadInfo::Instance().CreateJson(std::move(record));
    player->Launch();
    StepUntil([] { return Player::Find("enterBtn") != nullptr; });
    Wait(1);
}

void TimedGame::Enter(SceneNameType room)
{
    Do([room] { DontDestory::Instance().LoadSceneFakeAsync(room, true); });
    StepUntil([] { return !DontDestory::Instance().IsSwitching(); });
}

void TimedGame::StepUntil(const std::function<bool()>& done)
{
    constexpr double kPatienceSeconds = 120;
    for (const double start = GameTime(); !done(); Do([] {})) {
        if (GameTime() - start > kPatienceSeconds)
            throw std::runtime_error("the game never came to what was to be measured");
    }
}

void TimedGame::Wait(float seconds)
{
    StepUntil([end = GameTime() + seconds] { return GameTime() >= end; });
}

void TimedGame::Do(const std::function<void()>& action)
{
    // Frames come at the window's pace, 60 a second, so that what runs beside them in real time,
    // such as pictures coming in on the GL worker, keeps the pace that it has in play. The wait
    // is not timed.
    using std::chrono::steady_clock;
    nextFrameDue = std::max(nextFrameDue, steady_clock::now());
    std::this_thread::sleep_until(nextFrameDue);
    nextFrameDue += std::chrono::duration_cast<steady_clock::duration>(
        std::chrono::duration<double>(1.0 / ScriptedHost::kFramesPerSecond));
    frames.push_back(SecondsOf([&] {
        action();
        player->Step();
    }));
}

} // namespace dewdrop
