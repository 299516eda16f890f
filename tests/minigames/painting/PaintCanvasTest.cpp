/*
 * Draws on small canvases written as rows of signs and compares the result with rows of signs
 * again. Picture() and Show() convert between the two, and CanvasOf() makes a canvas whose start
 * picture and mask are the same. The tests go from single stamps and lines through patterns,
 * erasers, blending and undo to the rules by which fills and lock areas choose their pixels. Those
 * regions are also compared with a plain walk over random mazes.
 */
#include "minigames/painting/PaintCanvas.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace dewdrop {
namespace {

using Rows = std::vector<std::string>;

/// '#' is a line, '+' its soft edge, 'R' the paint, and 'w' the colour of an empty canvas.
const std::map<char, Color32> kLegend{{'.', kTransparent},        {'#', {0, 0, 0, 255}},
                                      {'+', {0, 0, 0, 100}},      {'R', {255, 0, 0, 255}},
                                      {'B', {0, 0, 255, 255}},    {'g', {100, 100, 100, 255}},
                                      {'w', {255, 255, 255, 255}}};

/// The top row comes first.
PixelBuffer Picture(const Rows& rows)
{
    // The width comes from the first row, so there must be at least one row and none may be longer
    // than the first. Row 0 of the buffer is the bottom one, hence the reversed index.
    PixelBuffer picture(IVec2(rows.front().size(), rows.size()));
    for (int y = 0; y < picture.Height(); ++y)
        std::ranges::transform(rows[picture.Height() - 1 - y], picture.EditRow(y),
                               [](char sign) { return kLegend.at(sign); });
    return picture;
}

// The reverse of Picture(). A colour that is not in the legend stays '?', so an unexpected blend
// shows up in a comparison.
Rows Show(const PixelBuffer& picture)
{
    Rows rows(picture.Height(), std::string(picture.Width(), '?'));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            for (const auto& [sign, color] : kLegend) {
                if (picture.At(x, y) == color)
                    rows[picture.Height() - 1 - y][x] = sign;
            }
        }
    }
    return rows;
}

// The mask is read from the fresh canvas, so later paint changes `pixels` but not the mask.
PaintCanvas CanvasOf(const Rows& rows, int brushSize = 1)
{
    PaintCanvas canvas;
    canvas.StartFrom(Picture(rows));
    canvas.ReadMaskImage(canvas.pixels);
    canvas.SetBrushSize(brushSize);
    return canvas;
}

TEST(PaintCanvas, ADiscLacksItsRightAndTopRimAndStopsAtTheEdge)
{
    PaintCanvas canvas = CanvasOf(Rows(5, "........."), 2);
    // With radius 2 around (2, 2), the middle row runs from column 0 to 3 and the rows from 0 to
    // 3: column 4 and row 4 are left out.
    canvas.DrawCircle(2, 2);
    // The centre is one column past the right edge, so only columns 7 and 8 are painted. The next
    // disc misses the canvas altogether.
    canvas.DrawCircle(9, 0);
    canvas.DrawCircle(-50, 700);
    EXPECT_EQ(Show(canvas.pixels),
              (Rows{".........", ".RRR.....", "RRRR.....", ".RRR....R", "..R....RR"}));
    for (const auto [asked, given] : {std::pair(0, 1), std::pair(1000, 999)}) {
        canvas.SetBrushSize(asked);
        EXPECT_EQ(canvas.brushSize, given);
    }
}

TEST(PaintCanvas, ALineStepsAlongOneAxisAtATimeAndSkipsAQuarterRadius)
{
    PaintCanvas canvas = CanvasOf(Rows(5, "....."));
    canvas.ReadCustomBrush(Picture({"B"}));
    // The stamps fall on (0, 1), (1, 1), (1, 2), (2, 2), (3, 2) and (3, 3), with no diagonal step.
    canvas.DrawLineWithBrush({0, 1}, {3, 3});
    EXPECT_EQ(Show(canvas.pixels), (Rows{".....", "...B.", ".BBB.", "BB...", "....."}));

    canvas.StartFrom(Picture(Rows(2, ".........")));
    // 10 / 4 leaves 2 pixels out before each stamp: 7 and 6 are passed and 5 is stamped, 4 and 3
    // are passed and 2 is stamped, and the line ends before a third.
    canvas.SetBrushSize(10);
    canvas.DrawLineWithBrush({7, 1}, {0, 1});
    EXPECT_EQ(Show(canvas.pixels).front(), "..B..B...");
}

TEST(PaintCanvas, APatternTilesFromTheCornerWhateverTheStroke)
{
    PaintCanvas canvas = CanvasOf(Rows(3, "......."), 50);
    canvas.DrawPatternCircle(4, 1);
    EXPECT_EQ(Show(canvas.pixels), Rows(3, ".......")) << "there is no pattern yet";
    // The pattern is 3 wide and 2 high, so canvas pixel (4, 1) takes pattern pixel (1, 1), a 'g'.
    canvas.ReadPattern(Picture({"ggB", "R.w"}));
    const Rows tiled{"R.wR.wR", "ggBggBg", "R.wR.wR"};
    canvas.DrawPatternCircle(4, 1);
    EXPECT_EQ(Show(canvas.pixels), tiled);

    // One colour everywhere makes the whole canvas a single region. The pattern's transparent
    // pixels must replace the paint too.
    canvas.pixels.Fill(canvas.paintColor);
    canvas.drawMode = DrawMode::FloodFillPattern;
    canvas.FillRegion(5, 2);
    EXPECT_EQ(Show(canvas.pixels), tiled);
}

TEST(PaintCanvas, OnlyTheImageEraserIgnoresTheLockArea)
{
    PaintCanvas canvas = CanvasOf({"..#..", "..#.."}, 9);
    canvas.useLockArea = canvas.useMaskLayerOnly = canvas.useThreshold = true;
    canvas.canDrawOnBlack = false;
    canvas.DrawCircle(0, 0);
    EXPECT_EQ(Show(canvas.pixels).front(), "..#..") << "nothing is open before the first press";

    canvas.pixels.Fill(canvas.paintColor);
    // Column 5 is just past the right edge, yet it opens columns 3 and 4. The canvas is all paint
    // by now, so the line that bounds the area comes from the mask.
    canvas.CreateAreaLockMask(5, 0);
    canvas.CreateAreaLockMask(2, 0); // refused, on the line
    canvas.drawMode = DrawMode::Eraser;
    canvas.DrawStroke({0, 0}, {4, 0});
    // Erasing leaves the empty colour in the open area only, which also shows that the refused
    // press kept the earlier area.
    EXPECT_EQ(Show(canvas.pixels).front(), "RRRww");
    // This mode brings back the start picture, line included, over the whole width.
    canvas.eraserMode = EraserMode::Default;
    canvas.DrawStroke({0, 0}, {4, 0});
    EXPECT_EQ(Show(canvas.pixels).front(), "..#..");
}

TEST(PaintCanvas, AdditiveStampsBlendTowardTheirColour)
{
    PaintCanvas canvas = CanvasOf({"ww", "ww"}, 9);
    canvas.useAdditiveColors = true;
    canvas.brushAlphaStrength = 0.5f;
    canvas.SetPaintColor({255, 0, 55, 255});
    canvas.DrawCircle(0, 0);
    // Half way from white to the paint: green goes from 255 to 127, blue from 255 to 155, and red
    // is 255 in both.
    EXPECT_EQ(canvas.pixels.At(0, 0), (Color32{255, 127, 155, 255}));

    canvas.Clear(false);
    canvas.ReadCustomBrush(Picture({"+"}));
    canvas.DrawCustomBrush(9, -9); // pushed back onto the canvas
    // The stamp's own black is used, not the paint colour, and it counts for half in spite of its
    // alpha of 100.
    EXPECT_EQ(canvas.pixels.At(1, 1), (Color32{127, 127, 127, 255}));
}

TEST(PaintCanvas, UndoHoldsTheLastTenClears)
{
    PaintCanvas canvas = CanvasOf({"."});
    canvas.undoEnabled = true;
    for (std::uint8_t clear = 1; clear <= 11; ++clear) {
        // The red value numbers the picture that each clear wipes away.
        canvas.pixels.Fill({.r = clear});
        canvas.Clear(true);
    }
    // Goes back until nothing is left to undo. Eleven pictures were wiped and ten are kept, so the
    // oldest still there is number 2.
    while (canvas.Undo()) {
    }
    EXPECT_EQ(canvas.pixels.At(0, 0).r, 2);
}

TEST(PaintCanvas, EachFillAndLockAreaFollowsItsOwnRule)
{
    // The two rows differ on purpose, so that a region shows which was read. Column 0 is paint in
    // one and empty in the other: a plain fill from there is refused, while a mask-only fill takes
    // columns 0 and 1.
    const Rows mask{"..+##g..RR.."};
    const Rows paint{"RR+##gBBRR#w"};
    struct Case {
        bool locks, threshold, maskOnly, onBlack;
        int x;
        std::string region; ///< Empty for a refused start.
    };
    // With the threshold, a fill from the black at column 3 also takes the grey at column 5, 100
    // away from it, but not the blue after it.
    const std::vector<Case> cases{
        {false, false, false, true, 6, "......11...."},
        {false, false, false, true, 0, ""},
        {false, false, false, false, 3, "...11......."},
        {false, false, false, true, 12, "............"},
        {false, true, false, true, 3, "...111......"},
        {false, true, false, false, 3, ""},
        {false, true, false, true, 8, ""},
        {false, false, true, true, 0, "11.........."},
        {false, false, true, true, 8, "........11.."},
        {false, false, true, false, 0, ""},
        {false, false, true, false, 3, "...11......."},
        {false, true, true, false, 0, "111........."},
        {false, true, true, false, 5, ""},
        {false, true, true, true, 8, ""},
        {true, false, false, true, 6, "......11111."},
        {true, false, false, false, 3, ""},
        {true, false, true, true, 6, "......111111"},
        {true, false, true, false, 2, ""},
        {true, true, false, true, 6, "...11111111."},
        {true, true, true, true, 6, "......11...."},
        {true, true, true, false, 5, "...111......"},
        {true, true, true, false, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        PaintCanvas canvas = CanvasOf(mask);
        canvas.pixels = Picture(paint);
        canvas.drawMode = DrawMode::FloodFillColor;
        canvas.useThreshold = c.threshold;
        canvas.useMaskLayerOnly = c.maskOnly;
        canvas.canDrawOnBlack = c.onBlack;
        // Starts as a region of the full canvas. A refused start leaves it so, whereas the start
        // at column 12, off the canvas, ends with an empty region.
        canvas.lockMaskPixels = Region(PixelBuffer(canvas.pixels.Size()), {0, 0}, {});
        c.locks ? canvas.CreateAreaLockMask(c.x, 0) : canvas.FillRegion(c.x, 0);

        std::string region, painted = paint.front();
        for (int x = 0; x < canvas.pixels.Width(); ++x) {
            region += canvas.lockMaskPixels.Contains(x, 0) ? '1' : '.';
            // Only a fill changes the picture; a lock area must leave it alone.
            if (!c.locks && !c.region.empty() && c.region[x] == '1')
                painted[x] = 'R';
        }
        EXPECT_EQ(region, c.region.empty() ? "111111111111" : c.region);
        EXPECT_EQ(Show(canvas.pixels).front(), painted);
    }
}

TEST(PaintCanvas, ARegionIsWhatAPixelByPixelWalkReaches)
{
    std::mt19937 dice(1);
    for (int maze = 0; maze < 50; ++maze) {
        Rows rows(20, std::string(30, '.'));
        for (std::string& row : rows)
            std::ranges::generate(row, [&] { return dice() % 3 == 0 ? '#' : '.'; });
        const PixelBuffer picture = Picture(rows);
        const IVec2 start(dice() % 30, dice() % 20);
        const Color32 color = picture.At(start.x, start.y);

        PixelBuffer walked(picture.Size());
        for (std::vector<IVec2> queue{start}; !queue.empty();) {
            const IVec2 from = queue.back();
            queue.pop_back();
            for (const IVec2 step : {IVec2(0, -1), IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1)}) {
                const IVec2 to = from + step;
                // Marking and testing in one go queues a pixel only on its first visit. The start
                // is marked only when the walk steps back onto it, so a start without a neighbour
                // of its colour gives an empty result, and the region must agree.
                if (picture.Holds(to.x, to.y) && picture.At(to.x, to.y) == color &&
                    std::exchange(walked.EditRow(to.y)[to.x], kLegend.at('R')) == kTransparent)
                    queue.push_back(to);
            }
        }
        const Region region(picture, start, {color, color});
        PixelBuffer found(picture.Size());
        for (const PixelSpan& span : region.Spans())
            std::fill_n(found.EditRow(span.y) + span.left, span.Length(), kLegend.at('R'));
        ASSERT_EQ(Show(found), Show(walked));
    }
}

TEST(PaintCanvas, SmoothingThinsTheMaskAndTheAreaCountSeesThePaint)
{
    PaintCanvas canvas = CanvasOf({"..#######"});
    canvas.smoothenMaskEdges = true;
    // CanvasOf() read the mask before smoothing was on, so it has to be read again.
    canvas.ReadMaskImage(canvas.pixels);
    canvas.DrawPoint(1, 0);
    const auto area = canvas.LockAreaFillWithThresholdMaskOnlyGetArea(0, 0);
    ASSERT_TRUE(area);
    // Smoothing takes 2 columns off the line, so the 2 open columns become 4, and the one painted
    // point is 25 percent of them.
    EXPECT_EQ(area->fullArea, 4);
    EXPECT_EQ(area->PercentageFilled(), 25);
}

} // namespace
} // namespace dewdrop
