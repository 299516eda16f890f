/*
 * Builds small scenes, draws them and reads single pixels back, so that order, masks, clips, fades
 * and cameras are judged by the picture itself. Some tests also count quads and draw calls, to
 * show that hidden or distant things are left out without changing the picture. Each look at a
 * pixel draws the scene as it is at that moment, so a test can change one thing and look again
 * without a Step. Where nothing is drawn, the picture is black.
 */
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/LineStrip.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "support/AppTest.h"

namespace dewdrop {

// Stands in the namespace of Color, outside the unnamed one, because GoogleTest finds it by the
// type of its argument when it prints a failure.
void PrintTo(const Color& color, std::ostream* stream)
{
    *stream << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class DrawingTest : public AppTest {
protected:
    // The same shape as 1920 by 1080, at a fifth of its width and height.
    DrawingTest() { player->GetHost().Resize({384, 216}); }

    /// One unit across, with a texture of its own.
    static Sprite Plain(Color color)
    {
        return Sprite::FromTexture(Texture::Create(100, 100, color));
    }

    // A plain sprite is one unit across, so the scale is also the side in units. The place and
    // scale are relative to the parent, if there is one.
    static Ref<SpriteRenderer> Square(const Sprite& sprite, Vec2 at, float side,
                                      Ref<Object> parent = {})
    {
        const auto renderer = Object::Create("square", parent)->Add<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->object().SetLocalPosition(at);
        renderer->object().SetLocalScale(side);
        return renderer;
    }

    // Goes through the fixture's camera, so a test that moves the camera still names points in the
    // world. Every call captures the screen anew.
    Color At(Vec2 world) const
    {
        const IVec2 pixel = camera->WorldToScreen(world);
        return CaptureScreen()->GetPixel(pixel.x, pixel.y);
    }

    Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
};

TEST_F(DrawingTest, OrderThenDepthThenTreeDecideAndAGroupSortsAsOne)
{
    const auto first = Square(Plain(kRed), {0, 0}, 1);
    const Ref<Object> parent = Object::Create("group");
    const auto second = Square(Plain(kGreen), {0, 0}, 1, parent);
    // Order and depth are equal, so the later one in the tree lies on top.
    EXPECT_EQ(At({0, 0}), kGreen);
    first->object().SetPosition(Vec3(0, 0, -1));
    // A smaller z is nearer to the viewer.
    EXPECT_EQ(At({0, 0}), kRed);
    second->sortingOrder = 5;
    EXPECT_EQ(At({0, 0}), kGreen);
    parent->Add<SortingGroup>();
    // The green square's order of 5 now counts only inside its group. The group itself has order 0
    // and z 0, which puts it behind the red square at z -1.
    EXPECT_EQ(At({0, 0}), kRed);
}

// Builds a random tree of squares, all over the same point, and takes them away from the front.
// DrawOrder, which touches go by, must agree with the picture at each layer.
TEST_F(DrawingTest, WhatATouchTakesForFrontmostIsWhatIsDrawnLast)
{
    std::vector<Ref<SpriteRenderer>> squares;
    const std::array sprites{Plain(kWhite), Plain(kWhite), Plain(kWhite)};
    for (int i = 1; i <= 60; ++i) {
        const auto parent = Random::Chance(0.8f) ? Random::Pick(squares) : nullptr;
        const auto square = Square(Random::Pick(sprites), {0, 0}, 1, ObjectOf(parent));
        // A different shade of red for each square, so the colour at the point tells which one is
        // on top.
        square->color = {i / 255.f, 0, 0, 1};
        square->sortingOrder = Random::Range(0, 2);
        square->object().SetLocalPosition(Vec3(0, 0, Random::Range(-1, 2)));
        if (Random::Chance(0.3f)) {
            // Every third group is a Canvas, which must sort like any other group.
            const Ref<SortingGroup> group = i % 3 == 0
                                                ? Ref<SortingGroup>(square->object().Add<Canvas>())
                                                : square->object().Add<SortingGroup>();
            group->sortingOrder = Random::Range(0, 2);
            group->sortAtRoot = Random::Chance(0.2f);
            square->object().SetLocalScale(1);
        }
        squares.push_back(square);
    }
    // Greatest draw order first, which is the one drawn last.
    std::ranges::sort(squares, std::greater(),
                      [](auto square) { return DrawOrder::Of(square->object()); });
    for (const auto& frontmost : squares) {
        ASSERT_EQ(At({0, 0}), frontmost->color);
        // Disables only the renderer: the square's children and its group stay and keep their
        // places in the order.
        frontmost->SetEnabled(false);
    }
}

TEST_F(DrawingTest, ACrowdSharesDrawCallsAndWhatIsOffScreenCostsNone)
{
    const Sprite body = Plain(kRed), dress = Plain(kGreen);
    // 21 stacks of red, green and red. Neighbours are 3 apart and at most 2 wide, so they never
    // overlap and may be drawn in another order than that of the tree.
    for (int x = -30; x <= 30; x += 3) {
        Square(body, {x, 0}, 2);
        Square(dress, {x, 0}, 1);
        Square(body, {x, 0}, 0.4f);
    }
    const DrawStats stats = RehearseScreen();
    // One call for each layer of the stacks. Drawn strictly in tree order, the texture would
    // change within every stack.
    EXPECT_EQ(stats.drawCalls, 3);
    // Only the stacks from x = -9 to 9 reach into the view.
    EXPECT_EQ(stats.quads, 7 * 3);
    EXPECT_EQ(At({6, 0}), kRed);
    // 0.35 from the middle is past the small square (0.2) and still on the green one (0.5).
    EXPECT_EQ(At({6.35f, 0}), kGreen);
}

TEST_F(DrawingTest, NothingIsDrawnUnderAnOpaqueCoverOfTheWholeView)
{
    Square(Plain(kRed), {0, 0}, 30);
    const auto cover = Square(Sprite::Load("loading/scenery/day_sky"), {0, 0}, 200);
    const auto mask = Object::Create("mask")->Add<SpriteMask>();
    mask->sprite = Plain(kWhite);
    Square(Plain(kGreen), {0, 0}, 4, mask->object());
    // Four things are in the scene; the red square under the cover is the one not drawn.
    EXPECT_EQ(RehearseScreen().quads, 3);
    EXPECT_EQ(At({0, 0}), kGreen);

    // Now a slanting band. Its upright bounds still fill the view, but the corner (9, 5) lies 14 /
    // √2 = 9.9 from its middle line and is not covered, so the red square has to come back.
    cover->object().SetLocalScale(Vec2(60, 200));
    cover->object().SetLocalRotation(45);
    EXPECT_EQ(At({9, 5}), kRed);
}

TEST_F(DrawingTest, TilesOrHalvesThatFillTheViewHideWhatWasDrawnBeforeAllOfThem)
{
    const Sprite tile = Sprite::Load("dressup/iris/pattern");
    // The tile's own colour is taken from the screen first; the square used for it is then
    // switched off so that it hides and counts nothing later.
    const Color tileColor = [&] {
        const auto alone = Square(tile, {0, 0}, 30);
        const Color color = At({0, 0});
        alone->object().SetActive(false);
        return color;
    }();
    Square(Plain(kRed), {0, 0}, 30);
    // A tiled strip from low to high, 40 wide and so wider than the view.
    const auto half = [&](float low, float high) {
        const auto renderer = Object::Create("half")->Add<SpriteRenderer>();
        renderer->sprite = tile;
        renderer->drawMode = SpriteDrawMode::Tiled;
        renderer->size = {40, high - low};
        renderer->object().SetLocalPosition(Vec2(0, (low + high) / 2));
        return renderer;
    };
    half(0, 20);
    Square(Plain(kGreen), {0, 2}, 1);
    Square(Plain(kBlue), {0, -2}, 1);
    // Made last, so it covers the blue square but not the green one, which lies wholly in the
    // upper half.
    const auto lower = half(-20, 0);
    // How many quads the tiles take is left open; only the change from this count matters.
    const int drawn = RehearseScreen().quads;
    EXPECT_EQ(At({0, 2}), kGreen);
    EXPECT_EQ(At({0, -2}), tileColor);
    EXPECT_EQ(At({3, -4}), tileColor);

    // With a gap between the halves, what lies under them is drawn, and shows in the gap.
    lower->object().SetLocalPosition(Vec2(0, -10.5f));
    // The one more is the red square. The blue one came after the first half, so it was not hidden
    // by the pair and is in both counts.
    EXPECT_EQ(RehearseScreen().quads, drawn + 1);
    EXPECT_EQ(At({0, -0.25f}), kRed);
}

TEST_F(DrawingTest, AMaskActsOnlyWithinItsGroup)
{
    // Only the left pixel is opaque. At scale 200 the mask is 4 wide and 2 high, and acts from x =
    // -2 to 0.
    const TexturePtr leftHalf = Texture::Create(2, 1);
    leftHalf->SetPixel(0, 0, kWhite);
    const auto masked = [&](Color color, float y, MaskInteraction interaction) {
        const Ref<Object> group = Object::Create("group");
        group->Add<SortingGroup>();
        Square(Plain(color), {0, 0}, 8, group)->maskInteraction = interaction;
        const auto mask = Object::Create("mask", group)->Add<SpriteMask>();
        mask->sprite = Sprite::FromTexture(leftHalf);
        mask->object().SetLocalScale(200);
        mask->object().SetLocalPosition(Vec2(0, y));
    };
    masked(kRed, 2, MaskInteraction::Outside);
    masked(kGreen, -2, MaskInteraction::Inside);
    // The red square has its hole here. If its mask reached the other group, the green square
    // would show inside it.
    EXPECT_EQ(At({-1, 2}), kBlack);
    // Under the clear half of the mask, which counts as outside.
    EXPECT_EQ(At({1, 2}), kRed);
    EXPECT_EQ(At({-1, -2}), kGreen);
    EXPECT_EQ(At({1, -2}), kRed);
}

TEST_F(DrawingTest, ClipsAndFadesReachEverythingBelowThem)
{
    // Off centre, so a clip that ignored the camera would cut in the wrong place.
    camera->object().SetPosition(Vec2(3, 1));
    const Ref<Object> window = Build(R"({"components": {
        "RectTransform": {"size": [2, 2]}, "RectClip": {}, "CanvasGroup": {"alpha": 0.2}}})");
    // An object with nothing on it stands between, and must pass the clip and the fade on.
    Square(Plain(kRed), {0, 0}, 6, Object::Create("between", window));
    // Red at 0.2 over black; 0.2 is 51 of 255, so a pixel can hold it without rounding.
    EXPECT_EQ(At({0.9f, -0.9f}), (Color{0.2f, 0, 0, 1}));
    EXPECT_EQ(At({1.1f, 0}), kBlack);
    EXPECT_EQ(At({0, -1.1f}), kBlack);
}

TEST_F(DrawingTest, TheWaterLookTintsOrCutsBelowItsLine)
{
    const auto wet = Square(Plain(kRed), {-2, 0}, 4);
    // Shares the sprite but has no water look, and must stay as it is.
    Square(wet->sprite, {2, 0}, 4);
    wet->waterLook = WaterLook{.maskColor = kBlue, .alphaFactor = 0.2f, .maskThreshold = 1};
    EXPECT_EQ(At({-2, 1.2f}), kRed);
    // Below the line at y = 1 a fifth of the red is left and the mask colour makes up the rest.
    EXPECT_EQ(At({-2, 0.8f}), (Color{0.2f, 0, 0.8f, 1}));
    EXPECT_EQ(At({2, 0.8f}), kRed);
    wet->waterLook->isUnderCut = true;
    // Cut instead of tinted, the part below the line is not drawn at all.
    EXPECT_EQ(At({-2, 0.8f}), kBlack);
}

TEST_F(DrawingTest, ALaterCameraDrawsItsLayerOverEverything)
{
    // Even an order of 500 counts only among the things that the same camera draws.
    Square(Plain(kRed), {0, 0}, 4)->sortingOrder = 500;
    Square(Plain(kGreen), {0, 0}, 1)->object().SetLayer(6);
    EXPECT_EQ(At({0, 0}), kRed);
    Build(R"({"components": {"Camera": {"depth": 1, "layers": [6]}}})");
    EXPECT_EQ(At({0, 0}), kGreen);
    // The second camera adds to the picture without clearing it, and does not become the main one.
    EXPECT_EQ(At({1, 0}), kRed);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(DrawingTest, PointsStayTrueToThePictureOnAnyScreen)
{
    camera->object().SetPosition(Vec2(40, 1));
    camera->viewport = {{0.25f, 0}, {1, 1}};
    Square(Plain(kRed), {43, 4}, 0.3f);
    // One size is narrower than 16:9 and the other wider, so the picture cannot simply fill
    // either.
    for (const IVec2 size : {IVec2(400, 300), IVec2(630, 270)}) {
        player->GetHost().Resize(size);
        // The square is 0.3 wide: a point that is off by more than 0.15 would miss it.
        EXPECT_EQ(At({43, 4}), kRed);
        EXPECT_LT(Distance(camera->ScreenToWorld(camera->WorldToScreen({43, 4})), {43, 4}), 1e-4);
    }
}

TEST_F(DrawingTest, SlicingKeepsTheMarginsAndFlippingMirrorsThem)
{
    SpriteData data = Plain(kRed).Data();
    data.border.left = 50;
    // Paints the left 50 columns, exactly the margin, over all 100 rows.
    for (int i = 0; i < 50 * 100; ++i)
        data.texture->SetPixel(i % 50, i / 50, kGreen);
    const auto bar = Square(Sprite(data), {0, 0}, 1);
    bar->drawMode = SpriteDrawMode::Sliced;
    bar->size = {8, 1};
    EXPECT_EQ(At({-3.7f, 0}), kGreen);
    // The bar starts at -4 and its margin stays half a unit wide, up to -3.5. Stretched as a
    // whole, it would be green as far as the middle.
    EXPECT_EQ(At({-3.2f, 0}), kRed);
    bar->flipX = true;
    EXPECT_EQ(At({3.7f, 0}), kGreen);
}

TEST_F(DrawingTest, APaintedTextureShowsItsAppliedRows)
{
    const Sprite canvas = Plain(kRed);
    Square(canvas, {0, 0}, 10);
    EXPECT_EQ(At({0, 2}), kRed);
    canvas.Data().texture->Fill(kGreen.WithAlpha(0.2f));
    // The whole texture was filled, but only rows from 50 up are applied. 999 is past the last row
    // and must be cut to the 100 there are.
    canvas.Data().texture->ApplyRows(50, 999);
    EXPECT_EQ(At({0, 2}), (Color{0, 0.2f, 0, 1}));
    // Rows count from the bottom, so the lower half still shows the old red.
    EXPECT_EQ(At({0, -2}), kRed);
}

TEST_F(DrawingTest, LinesHaveRoundEndsAndTextHasItsOutline)
{
    // The first point is given twice, which makes a piece without length or direction.
    Build(R"({"components": {"LineStrip":
        {"points": [[-8, 0], [-8, 0], [-5, 0]], "width": 2, "color": "#00ff00"}}})");
    EXPECT_EQ(At({-6.5f, 0.8f}), kGreen);
    EXPECT_EQ(At({-4.2f, 0}), kGreen);
    // 1.27 from the line's end and so outside its radius of 1; a square end would cover this
    // point.
    EXPECT_EQ(At({-4.1f, 0.9f}), kBlack);

    Build(R"({"components": {"WorldText": {"text": "I", "fontSize": 400, "color": "#ff0000",
        "outlineColor": "#0000ff", "outlineWidth": 60}}})");
    EXPECT_EQ(At({0, 0}), kRed);
    // Just beside the letter's stem, where only the outline reaches.
    EXPECT_EQ(At({0.55f, 0}), kBlue);
}

} // namespace
} // namespace dewdrop
