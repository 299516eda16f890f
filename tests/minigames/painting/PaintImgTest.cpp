/*
 * Drives a PaintImg with simulated fingers and reads the outcome from its drawing texture. Start()
 * builds the canvas with the fields a test needs, and At() turns a canvas pixel into the screen
 * point to press. The tests cover the straight-line mode, the timing of texture uploads and a
 * change of finger during a stroke.
 */
#include "minigames/painting/PaintImg.h"

#include "platform/render/Camera.h"
#include "platform/render/LineStrip.h"
#include "support/AppTest.h"

namespace dewdrop {
namespace {

class PaintImgTest : public AppTest {
protected:
    /// A blank canvas of 200 x 100 in the middle of the screen.
    void Start(std::string_view fields)
    {
        Object::Create("camera")->Add<Camera>();
        paintImg =
            Build(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{{"components": {{
            "RectTransform": {{"size": [200, 100]}}, "Image": {{}}, "LineStrip": {{}},
            "PaintImg": {{{}}}}}}}]}})",
                              fields))
                ->GetInChildren<PaintImg>();
        Step();
    }
    // The canvas covers 860 to 1060 across and 490 to 590 down the screen. Canvas rows count
    // upwards, so y is subtracted, and the half aims at a pixel's middle.
    static Vec2 At(Vec2 pixel) { return {860.5f + pixel.x, 589.5f - pixel.y}; }
    bool Shows(int x, int y) const
    {
        // Reads the texture and not the canvas's pixels, so paint counts only once it has been
        // uploaded.
        return Color32::From(paintImg->drawingTexture->GetPixel(x, y)) == paintImg->paintColor;
    }

    Ref<PaintImg> paintImg;
};

TEST_F(PaintImgTest, AStraightLineIsPreviewedAndThenDrawnALittleLonger)
{
    Start(R"("drawMode": "ShapeLines", "brushSize": 25)");
    const Ref<LineStrip> preview = paintImg->Get<LineStrip>();
    player->Down(At({60, 50}));
    Step();
    player->Slide(At({100, 50}));
    // Points count from the canvas centre at 100 pixels to a unit: pixel 60 lies 40 to the left,
    // pixel 100 in the middle.
    EXPECT_NEAR(preview->points[0].x, -0.4f, 0.001f);
    EXPECT_NEAR(preview->points[1].x, 0, 0.001f);
    EXPECT_FALSE(Shows(80, 50));

    player->Up();
    Step(2);
    // Letting go sends the preview far off the screen.
    EXPECT_GT(preview->points[1].x, 1000);
    // The discs lie at x = 60, 67 ... 102, and only a disc's middle column reaches this row.
    for (int x = 50; x < 120; ++x)
        EXPECT_EQ(Shows(x, 50 - 25), x >= 60 && x <= 102 && (x - 60) % 7 == 0) << x;
}

TEST_F(PaintImgTest, UploadsWaitTheirTurnAndAPausedCanvasTakesNoPaint)
{
    Start(R"("realTimeTexUpdate": false, "textureUpdateSpeed": 0.5)");
    player->Tap(At({30, 50}));
    player->Tap(At({100, 50}));
    EXPECT_TRUE(Shows(30, 50));
    // The first tap was uploaded at once; this one has to wait until the half second is over.
    EXPECT_FALSE(Shows(100, 50));
    Wait(0.5f);
    EXPECT_TRUE(Shows(100, 50));

    paintImg->SetPanZoomMode(true);
    player->Tap(At({170, 50}));
    // Forces an upload, so that a missing dot means no paint was laid rather than paint still
    // waiting.
    paintImg->UpdateTexture();
    EXPECT_FALSE(Shows(170, 50));
}

TEST_F(PaintImgTest, ASecondFingerTakesOverWithoutALineBetweenThem)
{
    Start(R"("brushSize": 8)");
    player->Down(At({20, 50}));
    Step();
    player->Down(At({180, 20}), 1);
    Step();
    player->Move(At({25, 50}));
    player->Slide(At({180, 80}), 0.2f, 1);
    EXPECT_TRUE(Shows(180, 50));
    // Column 100 lies between the fingers, so a line joining them would have to cross it.
    for (int y = 0; y < 100; ++y)
        EXPECT_FALSE(Shows(100, y));
}

} // namespace
} // namespace dewdrop
