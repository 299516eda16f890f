/*
 * Turns storyboards into Ogg videos. Each one is read, stamped with the baking version and the
 * text it is made from, and handed to the bakery with a callback that films it. Filming rasterizes
 * a few frames at a time on other threads, but feeds them to a single encoder in order of time.
 */
#include "VideoBake.h"

#include "../Bakery.h"
#include "Storyboard.h"
#include "VideoEncoder.h"

#include <cmath>
#include <deque>
#include <future>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same storyboard should bake differently.
constexpr std::uint64_t kVideoVersion = 1;
constexpr int kFramesPerSecond = 30;
constexpr std::size_t kFramesDrawnAhead = 3;

std::string Film(const Storyboard& board, const fs::path& source)
{
    const auto draw = [&](const std::string& svg) {
        try {
            return RasterizeSvg(svg, board.Width(), board.Height());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(source.string() + ": " + error.what());
        }
    };
    // A started frame counts as a whole one: 2.01 seconds make 60.3, so 61 frames, drawn at 0/30
    // to 60/30.
    const int count = static_cast<int>(std::ceil(board.Seconds() * kFramesPerSecond));
    VideoEncoder encoder(board.Width(), board.Height(), kFramesPerSecond);
    std::deque<std::future<SvgRaster>> drawing;
    for (int frame = 0, next = 0; frame < count; ++frame) {
        // The SVG text is made here on the calling thread, and only the rasterizing runs beside
        // it. Taking futures from the front keeps the frames in order, however the threads finish.
        while (next < count && drawing.size() < kFramesDrawnAhead)
            drawing.push_back(
                std::async(std::launch::async, draw, board.At(double(next++) / kFramesPerSecond)));
        encoder.AddFrame(drawing.front().get(), frame == count - 1);
        drawing.pop_front();
    }
    return encoder.Bytes();
}

} // namespace

void BakeVideos(Bakery& bakery)
{
    const std::vector<std::string> sources = bakery.Sources("video", ".svg");
    bakery.InParallel(sources.size(), [&](std::size_t i) {
        const fs::path source = bakery.Assets() / sources[i];
        const Storyboard board(source, bakery.Assets() / "art");
        bakery.Make(fs::path(sources[i]).replace_extension(".ogv").generic_string(),
                    Stamp().Add(kVideoVersion).Add(board.Source()),
                    [&](const fs::path& file) { WriteWholeFile(file, Film(board, source)); });
    });
}

} // namespace dewdrop
