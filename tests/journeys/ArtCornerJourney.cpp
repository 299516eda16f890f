/*
 * Plays through the drawing stands in the backyard as a child would, with taps and strokes on the
 * screen. GoTo picks a stand, brings it into view and stores it; Draw and TapOnStand work on that
 * stored stand, so GoTo has to come first. The results are read back as toys in the scene, as
 * texels of the board's picture or as lines under the board.
 */
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "journeys/Journey.h"
#include "minigames/boards/BoardBrush.h"
#include "minigames/boards/DR_Paint_LineStrip.h"
#include "minigames/boards/TextureBoard.h"
#include "platform/render/LineStrip.h"
#include "support/Tracing.h"

namespace dewdrop {
namespace {

using testing::Contains;

class ArtCornerJourney : public Journey {
protected:
    void SetUp() override
    {
        Play(Records::TutorialDone());
        Enter(SceneNameType::backyard);
    }
    /// Goes to the stand of that name, and gives its board.
    template <class Board>
    Ref<Board> GoTo(std::string_view name)
    {
        stand = Await(name);
        Player::PutCamera(stand->Position().x);
        Step(2);
        return stand->GetInChildren<Board>();
    }
    void TapOnStand(std::string_view name) { Tap(FindHelper::FindChild(stand, name)); }
    /// The points are pixels of the art from the board's middle, with y down.
    void Draw(const std::vector<Vec2>& points)
    {
        // Art pixels have y down and the world has y up, so y is negated before the pixels are
        // scaled to units.
        const Vec2 middle = stand->GetInChildren<DrawingBoard>()->object().Position();
        const auto onScreen = [&](Vec2 point) {
            return player->ToScreen(middle + Vec2(point.x, -point.y) / kPixelsPerUnit);
        };
        player->Down(onScreen(points.front()));
        // The first point is sent again as a move, so a list of one point is a press on the spot.
        // The step between moves gives each point a frame of its own.
        for (const Vec2 point : points) {
            Step();
            player->Move(onScreen(point));
        }
        Step();
        player->Up();
        Step(2);
    }
    static Color32 TexelAt(const TextureBoard& board, IVec2 point)
    {
        // Rows of the texture are counted upwards, so a point 60 below the middle is read at
        // middle.y - 60.
        const IVec2 middle = board.MyTex->Size() / 2;
        return Color32::From(board.MyTex->GetPixel(middle.x + point.x, middle.y - point.y));
    }

    Ref<Object> stand;
};

TEST_F(ArtCornerJourney, TracedShapesTurnIntoToysAndWaterComesOnlyOnce)
{
    const auto board = GoTo<DR_Paint_LineStrip>("magicBoard");
    Shot("art-corner");
    // A scribble, a star while water is asked for and a single dot: none may pass, as the loop
    // below still expects water to be asked first.
    for (const auto& wrong : {Scribble(), ShapeOutline("star"), std::vector{Vec2(0)}}) {
        Draw(wrong);
        TapOnStand("wipeBtn");
    }
    TapOnStand("pinkWand");

    // Toys are set down 1.6 apart, from 2.9 left of the stand to 6.7 right of it, so that one does
    // not lie on another.
    float x = stand->Position().x - 4.5f;
    for (const auto& [shape, toy] :
         std::vector<std::pair<std::string, std::string>>{{"water", "tracedWater"},
                                                          {"ball", "tracedBall"},
                                                          {"star", "tracedStar"},
                                                          {"boat", "tracedBoat"},
                                                          {"heart", "tracedHeart"},
                                                          {"fish", "tracedFish"},
                                                          {"moon", "tracedMoon"}}) {
        // Brings the stand back into view for the next drawing, wherever carrying the last toy has
        // left the camera.
        GoTo<DR_Paint_LineStrip>("magicBoard");
        // Stops the test at once on a wrong shape, since each later round would be tracing the
        // wrong outline too.
        ASSERT_EQ(board->AskedShape(), shape);
        Draw(TraceWithWobble(ShapeOutline(shape)));
        Wait(0.95f);
        Shot("art-traced-" + shape);
        Wait(2);
        const Ref<Object> made = Await(toy, 1);
        EXPECT_LT(made->Position().y, -2.5f) << shape << " has not landed";
        CarryTo(made, {x += 1.6f, -4.6f});
        Wait(1);
        EXPECT_NEAR(made->Position().x, x, 0.2f);
        EXPECT_NEAR(made->LocalScale().x, 1, 0.01f);
        TapOnStand("wipeBtn");
        Wait(1);
    }
    // After the moon the round starts again with the ball and skips water.
    EXPECT_EQ(board->AskedShape(), "ball");
    Shot("art-toys");
}

TEST_F(ArtCornerJourney, TextureBoardsPaintEraseAndWipe)
{
    for (const char* name : {"easel", "chalkboard"}) {
        SCOPED_TRACE(name);
        const auto board = GoTo<TextureBoard>(name);
        const float cameraX = CameraX();
        const auto brushes = stand->GetAllInChildren<BoardBrush>();
        const auto tapBrush = [&](Ref<BoardBrush> brush) { Tap(brush.As<Component>()); };

        tapBrush(brushes[2]);
        // The texel checked next lies midway between the first two points, so it is painted only
        // if the gap between moves is filled. The long drag to the right must not pan the camera
        // either.
        Draw({{-150, 60}, {150, 60}, {400, 60}});
        EXPECT_EQ(TexelAt(*board, {0, 60}), Color32::From(brushes[2]->color));
        EXPECT_EQ(TexelAt(*board, {0, -60}), kTransparent);
        EXPECT_EQ(CameraX(), cameraX);

        // Clears earlier sounds, so the eraser heard below belongs to this stroke.
        Take(Happening::Sound);
        tapBrush(brushes.back());
        Draw({{0, 0}, {0, 120}});
        EXPECT_EQ(TexelAt(*board, {0, 60}).a, 0);
        EXPECT_THAT(Take(Happening::Sound), Contains("eraser"));

        tapBrush(brushes.back()); // which puts it down
        // With the eraser down, a press on painted ground must leave the paint there. The same
        // texel shows at the end that wiping clears it.
        Draw({{100, 60}});
        EXPECT_NE(TexelAt(*board, {100, 60}).a, 0);

        tapBrush(brushes[1]);
        Draw(TraceWithWobble(ShapeOutline("heart")));
        Shot(std::string("art-") + name);
        TapOnStand("wipeBtn");
        EXPECT_EQ(TexelAt(*board, {100, 60}), kTransparent);
    }
}

TEST_F(ArtCornerJourney, ADotOnABoardDoesNotTapTheSunBehindIt)
{
    const auto board = GoTo<Paint_LineStrip>("whiteboard");
    const Ref<Object> sun = Await("sunButton");
    // Moves the camera by the distance between stand and sun, to bring the sun behind the board.
    Player::PutCamera(CameraX() + stand->Position().x - sun->Position().x);
    Step(2);
    player->Tap(player->ToScreen(Vec2(sun->Position()) - Vec2(0, 1.05f)));
    Wait(3);
    // The dot became a line on the board, so the press was taken there. It is still day, so it did
    // not reach the sun as well.
    EXPECT_EQ(board->object().ChildCount(), 1);
    EXPECT_TRUE(DontDestory::isDay());
}

TEST_F(ArtCornerJourney, TheLineBoardStacksStrokesAndGivesThePanBack)
{
    const auto board = GoTo<Paint_LineStrip>("whiteboard");
    Draw({{0, 0}, {5, 0}, {50, 0}, {300, 90}});
    TapOnStand("bluePen");
    Draw(TraceWithWobble(ShapeOutline("fish")));
    Shot("art-whiteboard");
    const auto lines = board->object().GetAllInChildren<LineStrip>();
    ASSERT_EQ(lines.size(), 2U);
    // Four points were drawn and three are kept: the one 5 pixels from the start is too close to
    // count.
    EXPECT_EQ(lines[0]->points.size(), 3U);
    EXPECT_GT(lines[1]->sortingOrder, lines[0]->sortingOrder);
    EXPECT_NE(lines[1]->color, lines[0]->color);

    // A second finger puts the pen down in the middle of a stroke.
    player->Down(player->PointOn(board));
    Step();
    // The blue pen is already in hand, so tapping it with finger 1 puts it down while the first
    // finger is still drawing.
    player->Tap(player->PointOn(Await("bluePen")), 1);
    player->Up();
    Step(2);
    EXPECT_FALSE(board->canDraw);
    TapOnStand("wipeBtn");
    EXPECT_EQ(board->object().ChildCount(), 0);

    const float cameraX = CameraX();
    // Without a pen the same drag draws nothing and pans instead: the finger goes 200 pixels to
    // the left, so the camera moves right.
    Draw({{100, 0}, {0, 0}, {-100, 0}});
    EXPECT_EQ(board->object().ChildCount(), 0);
    EXPECT_GT(CameraX(), cameraX + 1);
}

} // namespace
} // namespace dewdrop
