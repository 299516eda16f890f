// The longest frame of opening a room whose files in the data folder are many or large, beside
// the same room without them.

#include "TimedGame.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "platform/render/Texture.h"
#include "platform/storage/Storage.h"

#include <random>

namespace dewdrop {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

/// The files are made only when measured. The time is that of the longest frame of the switch;
/// `settled` counts only the frames from the one that ends it, in which the fairy room hangs its
/// paintings.
void LongestFrameOfOpeningWith(benchmark::State& state, SceneNameType room,
                               const std::function<Files()>& make)
{
    const Files files = make();
    double settled = 0;
    for ([[maybe_unused]] auto pass : state) {
        TimedGame game;
        MyDataInfo record = Records::Complete(room);
        record.nowPaintFrameCount = 4;
        game.OpenTitle(std::move(record));
        for (const auto& [path, bytes] : files)
            Storage::Write(path, bytes);
        bool closing = false;
        MyEvent::Instance().CloseLoading.Add(AppOwner(), [&](SceneNameType) { closing = true; });
        game.TakeFrames();
        game.Do([room] { DontDestory::Instance().LoadSceneFakeAsync(room, true); });
        game.StepUntil([&] { return closing; });
        std::vector<double> frames = game.TakeFrames();
        const double closingFrame = frames.back();
        game.Wait(2);
        settled = std::max(closingFrame, game.TakeLongestFrame());
        frames.push_back(settled);
        state.SetIterationTime(Percentile(frames, 1));
    }
    state.counters["settled_ms"] = settled * 1000;
}

/// Four paintings, each the same picture.
Files Paintings(const std::string& png)
{
    Files files;
    for (int index = 0; index < 4; ++index)
        files.emplace_back(fmt::format("paint{}.png", index), png);
    return files;
}

/// Noise is what takes longest to decode, and as large as the canvas it is the largest painting.
std::string CanvasOfNoise()
{
    const TexturePtr noise = Texture::Create(1024, 768);
    std::mt19937 random(1);
    for (std::uint8_t& byte : noise->Bytes())
        byte = static_cast<std::uint8_t>(random());
    return noise->EncodePng();
}

/// Gestures of as many points each, in files of the data folder.
Files Gestures(int count, int points)
{
    std::string xml = "<Gesture><Stroke>";
    for (int point = 0; point < points; ++point)
        xml += fmt::format(R"(<Point X="{}" Y="{}"/>)", point % 1000, point / 1000);
    xml += "</Stroke></Gesture>";
    Files files;
    for (int index = 0; index < count; ++index)
        files.emplace_back(fmt::format("shape{}.xml", index), xml);
    return files;
}

using enum SceneNameType;
BENCHMARK_CAPTURE(LongestFrameOfOpeningWith, fairyRoomBare, fairyRoom, [] {
    return Files();
})->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpeningWith, fairyRoomNoisyPaintings, fairyRoom, [] {
    return Paintings(CanvasOfNoise());
})->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpeningWith, fairyRoomHugePaintings, fairyRoom, [] {
    return Paintings(Texture::Create(4096, 4096, kWhite)->EncodePng());
})->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpeningWith, backyardBare, backyard, [] {
    return Files();
})->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfOpeningWith, backyardManyGestures, backyard, [] {
    return Gestures(2000, 2000);
})->Apply(Once);

} // namespace
} // namespace dewdrop
