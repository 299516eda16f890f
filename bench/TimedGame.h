#pragma once

#include "playtest/Player.h"
#include "playtest/Records.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace dewdrop {

/// The seconds that `work` takes.
template <class Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The value below which that share of the samples lies.
double Percentile(std::vector<double> samples, double share);

/// For a measurement that is made once, and reports its own time in milliseconds.
void Once(benchmark::internal::Benchmark* measurement);

/// The real game at 1280 x 720 with a data folder of its own, every frame drawn and timed, at the
/// window's pace of 60 frames a second.
class TimedGame {
public:
    TimedGame();
    ~TimedGame();

    Player& GetPlayer() { return *player; }
    /// Launches with that record, and waits for the title room.
    void OpenTitle(MyDataInfo record);
    void Enter(SceneNameType room);

    /// Runs and times frames until `done`; throws if that never comes.
    void StepUntil(const std::function<bool()>& done);
    void Wait(float seconds);
    /// Runs `action` as a part of the next frame, as a touch would.
    void Do(const std::function<void()>& action);
    /// The seconds of each frame since this was last asked.
    std::vector<double> TakeFrames() { return std::exchange(frames, {}); }
    double TakeLongestFrame() { return Percentile(TakeFrames(), 1); }

private:
    std::filesystem::path data;
    std::optional<Player> player;
    std::vector<double> frames;
    std::chrono::steady_clock::time_point nextFrameDue{};
};

} // namespace dewdrop
