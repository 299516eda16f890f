#include "minigames/boards/BoardBrush.h"
#include "minigames/boards/TextureBoard.h"
#include "minigames/paint/PaintGameCtrl.h"
#include "minigames/painting/PaintImg.h"
#include "platform/render/Camera.h"
#include "platform/render/LineStrip.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlTextures.h"
#include "playtest/Player.h"

#include <benchmark/benchmark.h>

namespace dewdrop {
namespace {

/// The limits are 2 ms exact and 3 ms with the threshold.
void FillTheWholeCanvas(benchmark::State& state, bool useThreshold)
{
    PaintCanvas canvas;
    canvas.StartBlank({1024, 768});
    canvas.drawMode = DrawMode::FloodFillColor;
    canvas.useThreshold = useThreshold;
    for ([[maybe_unused]] auto pass : state) {
        ++canvas.paintColor.g;
        canvas.FillRegion(512, 384);
    }
    state.counters["rows"] = static_cast<double>(canvas.lockMaskPixels.Spans().size());
}
BENCHMARK_CAPTURE(FillTheWholeCanvas, exact, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillTheWholeCanvas, threshold, true)->Unit(benchmark::kMillisecond);

/// Frames in which a finger crosses `surface` from corner to corner, without GL's own drawing but
/// with the upload of what it painted and the building of what is drawn. A line costs more the
/// longer it grows, so the timed frames continue a stroke that has gone on for ten seconds. The
/// limit is 4 ms.
void TimeFastStrokes(benchmark::State& state, Player& player, ObjectOf surface, Texture* texture)
{
    constexpr int kStrokeSoFar = 600;
    if (!player.GetHost().AcquireGraphics())
        return state.SkipWithError("there are no graphics");
    GlTextures uploads;
    const Rect area = *player.RectOf(surface);
    Vec2 fromMiddle = area.Extents() * 0.9f;
    const auto crossOnce = [&] {
        fromMiddle = -fromMiddle;
        player.Move(area.Center() + fromMiddle);
        player.Step();
        if (texture)
            uploads.Bind(texture);
        RehearseScreen();
    };
    player.Down(area.Center() + fromMiddle);
    player.Step();
    for (int frame = 0; frame < kStrokeSoFar; ++frame)
        crossOnce();
    for ([[maybe_unused]] auto pass : state)
        crossOnce();

    std::size_t points = 0;
    for (const Ref<LineStrip>& line : surface->GetAllInChildren<LineStrip>())
        points += line->points.size();
    if (points > 0)
        state.counters["linePoints"] = static_cast<double>(points);
}

void FastStrokeOnAPicture(benchmark::State& state, std::string_view pen, bool onBlankSheet)
{
    Player player({});
    Object::Create("camera")->Add<Camera>();
    Template::Load("miniGame/paintGame").Instantiate();
    const Ref<PaintGameCtrl> game = PaintGameCtrl::instance();
    game->EnterPaint(onBlankSheet ? Sprite() : Sprite::Load("colouring/rocket/lines"));
    player.Step(5);
    player.Tap(player.PointOn(Player::Find(pen)));
    TimeFastStrokes(state, player, game->paintImg, game->paintImg->drawingTexture.get());
}
/// Twenty more seconds of the stroke.
constexpr int kTimedFrames = 1200;

BENCHMARK_CAPTURE(FastStrokeOnAPicture, largestBrush, "fatBrush", false)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnAPicture, largestBrushOnBlankSheet, "fatBrush", true)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

void FastStrokeOnABoard(benchmark::State& state, std::string_view stand)
{
    Player player({});
    Object::Create("camera")->Add<Camera>();
    const Ref<Object> root =
        Template::Load(fmt::format("backyard/art/{}", stand)).Instantiate(Vec3(0, -3, 0));
    player.Step(2);
    // The last brush of a set is its largest.
    root->GetAllInChildren<BoardBrush>().back()->OnClick();
    const Ref<DrawingBoard> board = root->GetInChildren<DrawingBoard>();
    const Ref<TextureBoard> textured = board.As<TextureBoard>();
    TimeFastStrokes(state, player, board, textured ? textured->MyTex.get() : nullptr);
}
BENCHMARK_CAPTURE(FastStrokeOnABoard, easel, "easel")
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnABoard, chalkboard, "chalkboard")
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnABoard, whiteboard, "whiteboard")
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnABoard, magicBoard, "magicBoard")
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dewdrop
