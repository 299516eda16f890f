/*
 * Checks where rectangles end up: anchored to screen edges, moved between canvas and world, sized
 * by a sprite, and arranged by row, column and grid layouts. Objects are built from JSON on the
 * canvas, a Step lets the layout run, and sizes and positions are compared with numbers worked out
 * from the canvas, which is 1920 by 1080 units at the default screen.
 */
#include "platform/ui/Layout.h"

#include "UiTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"

namespace dewdrop {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsHugTheEdgesOfAnyScreenEvenWhileHiddenOrPanning)
{
    const auto panel = Put(R"({"active": false,
        "components": {"RectTransform": {"anchor": "fill", "size": -40}},
        "children": [{"name": "corner", "position": [-80, -80],
                      "components": {"RectTransform": {"anchor": "topRight"}}}]})");
    // The canvas grows past 1920 by 1080 to match the screen's shape. At 1440 by 1080 the scale is
    // 1440 / 1920 = 0.75, so the canvas is 1440 high and the panel 1400. The corner lies 20 + 80 =
    // 100 units in, which is 75 pixels: 1440 - 75 = 1365.
    const struct {
        IVec2 screen;
        Vec2 panelSize, corner;
    } cases[] = {{{1440, 1080}, {1880, 1400}, {1365, 75}},
                 {{2520, 1080}, {2480, 1040}, {2420, 100}},
                 {{960, 540}, {1880, 1040}, {910, 50}}};
    for (const auto& [screen, panelSize, corner] : cases) {
        player->GetHost().Resize(screen);
        // A single step leaves the camera in mid-pan, so the canvas has to have followed it within
        // the same frame.
        Tween::MoveX(camera, camera->Position().x + 30, 1);
        Step();
        EXPECT_THAT(RectOf(panel)->Size(), IsAt(panelSize.x, panelSize.y));
        EXPECT_THAT(OnScreen(panel->Find("corner")), IsAt(corner.x, corner.y, 0.1));
    }
}

TEST_F(LayoutTest, ARectangleCanBeCopiedTweenedAndCarriedIntoTheWorldAndBack)
{
    const auto item =
        Put(R"({"position": [60, 0], "components": {"RectTransform": {"anchor": "left"}}})");
    // 60 in from the left edge at -960.
    EXPECT_THAT(Template(item).Instantiate(canvas)->LocalPosition(), IsAt(-900, 0));

    item->SetParent({});
    Step();
    // One world unit is 100 canvas units, so -900 becomes -9. On the way back, 1 becomes 100,
    // which is 1060 from the left edge.
    EXPECT_THAT(item->Position(), IsAt(-9, 0));
    item->SetPosition(Vec2(1, 1));
    item->SetParent(canvas);
    Step();
    EXPECT_THAT(RectOf(item)->AnchoredPosition(), IsAt(1060, 100));

    UiTween::AnchorPosX(item, 0, 0.1f);
    Wait(0.2f);
    EXPECT_THAT(item->LocalPosition(), IsAt(-960, 100));
}

TEST_F(LayoutTest, AnImageTakesItsSpritesSizeAndPivotUntilGivenASize)
{
    const auto image = Put(R"({"components": {"Image": {}}})")->Get<Image>();
    image->sprite = Sprite::FromTexture(Texture::Create(40, 80), {0.5f, 0});
    EXPECT_THAT(RectOf(image)->LocalRect().min, IsAt(-20, 0));
    // An explicit size also brings the pivot back to the centre; SetNativeSize restores the
    // sprite's size and pivot together.
    RectOf(image)->SetSize({10, 10});
    EXPECT_THAT(RectOf(image)->LocalRect().min, IsAt(-5, -5));
    image->SetNativeSize();
    EXPECT_THAT(RectOf(image)->LocalRect().max, IsAt(20, 80));
}

TEST_F(LayoutTest, LayoutsPlaceTheirActiveChildrenAndGrowToHoldThem)
{
    const struct {
        std::string components;
        Vec2 size, first, last;
    } cases[] = {
        {R"("RowLayout": {"spacing": 10, "fit": true})", {320, 50}, {-110, 0}, {110, 0}},
        {R"("RectTransform": {"size": 400},
            "ColumnLayout": {"padding": 20, "alignment": "UpperLeft"})",
         {400, 400},
         {-130, 155},
         {-130, 55}},
        {R"("RectTransform": {"size": [250, 0], "pivot": [0, 1]}, "GridLayout": {"fit": true})",
         {250, 200},
         {75, -50},
         {75, -150}},
        {R"("GridLayout": {"rows": 2, "fit": true})", {200, 200}, {-50, 50}, {50, 50}},
    };
    for (const auto& [components, size, first, last] : cases) {
        SCOPED_TRACE(components);
        const auto list = Put(R"({"components": {)" + components + "}}");
        for (int i = 0; i < 4; ++i)
            Build(R"({"components": {"RectTransform": {"size": [100, 50]}}})", list);
        Step();
        // Hidden after a first layout, so the next one has to notice the change, close the gap and
        // shrink.
        list->Child(1)->SetActive(false);
        Step();
        EXPECT_THAT(RectOf(list)->Size(), IsAt(size.x, size.y));
        EXPECT_THAT(list->Child(0)->LocalPosition(), IsAt(first.x, first.y));
        EXPECT_THAT(list->Child(3)->LocalPosition(), IsAt(last.x, last.y));
    }
}

} // namespace
} // namespace dewdrop
