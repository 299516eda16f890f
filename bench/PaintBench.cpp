#include "minigames/boards/BoardBrush.h"
#include "minigames/boards/TextureBoard.h"
#include "minigames/paint/PaintGameCtrl.h"
#include "minigames/painting/PaintImg.h"
#include "platform/render/Camera.h"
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

/// Frames in which a finger crosses `surface` from corner to corner, with the upload of what it
/// painted but without drawing the screen. The limit is 4 ms.
void TimeFastStrokes(benchmark::State& state, Player& player, ObjectOf surface, Texture* texture)
{
    if (!player.GetHost().AcquireGraphics())
        return state.SkipWithError("there are no graphics");
    GlTextures uploads;
    const Rect area = *player.RectOf(surface);
    Vec2 fromMiddle = area.Extents() * 0.9f;
    player.Down(area.Center() + fromMiddle);
    player.Step();
    for ([[maybe_unused]] auto pass : state) {
        fromMiddle = -fromMiddle;
        player.Move(area.Center() + fromMiddle);
        player.Step();
        uploads.Bind(texture);
    }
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
BENCHMARK_CAPTURE(FastStrokeOnAPicture, largestBrush, "fatBrush", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnAPicture, largestBrushOnBlankSheet, "fatBrush", true)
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
BENCHMARK_CAPTURE(FastStrokeOnABoard, easel, "easel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnABoard, chalkboard, "chalkboard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnABoard, whiteboard, "whiteboard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastStrokeOnABoard, magicBoard, "magicBoard")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dewdrop
