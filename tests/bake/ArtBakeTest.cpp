/*
 * Tests the art bake from the SVG sheet to the sprite in a running app. WriteSheet puts sheets
 * into the test's folder, and Bake runs the bake program on them, keeps its error output in said
 * and restarts the app on the result. The tests then look at sprites, page files or messages.
 * Sheets have to be written before Bake, and sprites loaded after it.
 */
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "support/AppTest.h"

#include <fstream>
#include <sstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real bake on sheets written in place, and then an app on what it made.
class ArtBakeTest : public AppTest {
protected:
    void WriteSheet(const std::string& path, const std::string& sprites)
    {
        const fs::path file = folder / "assets/art" / (path + ".svg");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 90 90'>\n"
                            << sprites << "\n</svg>";
    }

    bool Bake()
    {
        // The bake program is found beside the running test, so the working directory does not
        // matter.
        const fs::path bake = fs::read_symlink("/proc/self/exe").parent_path() / "dewdrop_bake";
        const std::string command = fmt::format("'{0}' '{1}/assets' '{1}/content' 2>'{1}/said'",
                                                bake.string(), folder.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        std::ostringstream text;
        text << std::ifstream(folder / "said").rdbuf();
        said = text.str();
        // The path is set before the restart, which happens after a failed bake too.
        options.paths.content = folder / "content";
        Restart();
        return succeeded;
    }

    std::string said;
};

TEST_F(ArtBakeTest, SpritesKeepTheirPivotSizeAndColoursAtAnyResolution)
{
    // The raw string needs its svg delimiter, because the bracket and quote that end the transform
    // would close a plain one. The card's use element moves by -500 and -300 to undo the Flag's
    // own translation.
    WriteSheet("Toys/box", R"svg(
        <g id="Flag" transform="translate(500 300)">
          <rect x="-10" y="-40" width="30" height="20" fill="#f00"/>
          <rect x="-10" y="-20" width="30" height="20" fill="#00f" opacity="0.5"/></g>
        <g id="card" data-box="-50 -20 100 40" data-border="1 2 3 4" data-scale="0.5">
          <use href="#Flag" x="-500" y="-300"/></g>
        <g id="wall"><rect width="5000" height="100"/></g>)svg");
    ASSERT_TRUE(Bake()) << said;

    const Sprite flag = Sprite::Load("toys/BOX/flag");
    EXPECT_EQ(flag.Name(), "Flag");
    // The flag spans x from -10 to 20 and y from -40 to 0 around its origin. SVG's y points down,
    // so at 100 pixels to the unit the bounds run from (-0.1, 0) to (0.2, 0.4).
    EXPECT_EQ(flag.Bounds(), (Rect{{-0.1f, 0}, {0.2f, 0.4f}}));
    const TexturePtr texels = flag.ToTexture();
    // Pixel rows count from the bottom: row 39 is the top of the red half, row 0 the bottom of the
    // blue one. Half opacity is 127.5 of 255, rounded up to 128.
    EXPECT_EQ(texels->GetPixel(0, 39), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texels->GetPixel(29, 0), (Color{0, 0, 1, 128 / 255.f}));

    const Sprite card = Sprite::Find("toys/box", "card");
    // The box of 100 by 40 keeps its size in units, while data-scale 0.5 halves its texels to 50
    // by 20.
    EXPECT_EQ(card.Size(), Vec2(1, 0.4f));
    EXPECT_EQ(card.Data().border.bottom, 4);
    EXPECT_EQ(card.ToTexture()->Size(), IVec2(50, 20));
    EXPECT_EQ(card.ToTexture()->GetPixel(25, 15).b, 1);

    EXPECT_NEAR(Sprite::Load("toys/box/wall").Size().x, 50, 0.1);
    EXPECT_EQ(Sprite::AllOf("toys/box").size(), 3u);
}

TEST_F(ArtBakeTest, SpritesThatOverflowAPageAllArriveWhole)
{
    // Each sprite has its own shade, and the texel checked is the one farthest from its origin, so
    // both a sprite cut short and one mixed up with another would show.
    std::string sprites;
    for (int shade = 1; shade <= 6; ++shade)
        sprites += fmt::format(
            "<g id='s{0}'><rect width='1000' height='900' fill='rgb({0},0,0)'/></g>", shade);
    WriteSheet("big/sheet", sprites);
    ASSERT_TRUE(Bake()) << said;
    for (int shade = 1; const Sprite& sprite : Sprite::AllOf("big/sheet"))
        EXPECT_EQ(sprite.ToTexture()->GetPixel(999, 899), (Color{shade++ / 255.f, 0, 0, 1}));
    // Pages are numbered from 0, so this file proves that the sprites needed a second one.
    EXPECT_TRUE(fs::exists(folder / "content/art/big.1.page"));
}

TEST_F(ArtBakeTest, SpritesDrawnInFinerDetailLieOnPagesOfTheirOwn)
{
    const std::string square = "<g id='square'><rect width='80' height='80'/></g>";
    const std::string fine = "<g id='fine' data-scale='1.4'><rect width='80' height='80'/></g>";
    // Baked in this order, each finding room on the pages before it.
    WriteSheet("room/a", square + fine);
    WriteSheet("room/b", fine);
    WriteSheet("room/c", square);
    ASSERT_TRUE(Bake()) << said;

    // Sheet a holds both squares, b only the fine one and c only the plain one. Equal textures
    // therefore mean that a later sheet joined a page begun by a, and only the page of its own
    // detail.
    const auto pageOf = [](const std::string& path) { return Sprite::Load(path).Data().texture; };
    EXPECT_EQ(pageOf("room/a/square"), pageOf("room/c/square"));
    EXPECT_EQ(pageOf("room/a/fine"), pageOf("room/b/fine"));
    EXPECT_NE(pageOf("room/a/square"), pageOf("room/a/fine"));
    EXPECT_NEAR(pageOf("room/a/square")->leastTexelsPerArtPixel, 1, 0.05);
    EXPECT_NEAR(pageOf("room/a/fine")->leastTexelsPerArtPixel, 1.4, 0.05);
}

TEST_F(ArtBakeTest, TilesShowNoSeamsAtAnyZoom)
{
    // The red neighbour is there to be caught: if its colour, or the background, came through at a
    // tile's edge, the picture would no longer equal plain green byte for byte.
    WriteSheet("room/tiles", R"(
        <g id="tile" data-box="0 0 37 41"><rect width="37" height="41" fill="#0f0"/></g>
        <g id="neighbour"><rect width="37" height="41" fill="#f00"/></g>)");
    ASSERT_TRUE(Bake()) << said;
    // The origin of the box is its top left corner, so the tiled area reaches right and down from
    // this position and covers the camera's whole view, even at a half height of 3.
    Build(R"({"position": [-30.003, 30], "components": {"SpriteRenderer":
        {"sprite": "room/tiles/tile", "drawMode": "Tiled", "size": [60, 60]}}})");
    const Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    for (const float halfHeight : {0.2f, 0.7f, 3.f}) {
        camera->orthographicSize = halfHeight;
        const TexturePtr picture = camera->Capture({97, 97});
        EXPECT_TRUE(
            std::ranges::equal(picture->Bytes(), Texture::Create(97, 97, {0, 1, 0, 1})->Bytes()))
            << halfHeight;
    }
}

TEST_F(ArtBakeTest, ADamagedPageIsReportedOnceAndTheGameGoesOn)
{
    WriteSheet("a/one", "<g id='s'><rect width='300' height='300' fill='#fff'/></g>");
    ASSERT_TRUE(Bake()) << said;
    fs::resize_file(folder / "content/art/a.0.page", 12);
    Build(R"({"components": {"Camera": {}, "SpriteRenderer": {"sprite": "a/one/s"}}})");
    EXPECT_TRUE(CaptureScreen());
    EXPECT_TRUE(CaptureScreen());
    // The page was cut to 12 bytes and drawn in two captures. ElementsAre wants exactly one error,
    // so a report for each capture would fail.
    EXPECT_THAT(Take(Happening::Error), testing::ElementsAre(HasSubstr("a.0.page")));
}

TEST_F(ArtBakeTest, ABrokenSheetFailsWithFileAndPlace)
{
    // Columns count from 1 and point at the tag's name. In the second case the group's tag takes
    // 10 characters, the next bracket is the 11th and "use" starts at 12. The last case clashes
    // because sprite names ignore case.
    const std::pair<const char*, const char*> cases[] = {
        {"\n<g id='a'><rect></g>", "bad.svg:3:"},
        {"\n\n<g id='a'><use href='#lost'/></g>", "bad.svg:4:12: nothing has the id \"lost\""},
        {"<g id='a' data-box='1 2'/>", "bad.svg:2:2: sprite \"a\": data-box needs four"},
        {"<g id='a'/>", "bad.svg:2:2: sprite \"a\""},
        {"<g id='a' data-box='0 0 1 1'/>\n<g id='A'/>", "bad.svg:3:2: sprite \"A\": an earlier"},
    };
    for (const auto& [sprites, message] : cases) {
        WriteSheet("x/bad", sprites);
        EXPECT_FALSE(Bake());
        EXPECT_THAT(said, HasSubstr(message));
    }
    // The sheet has not changed since the last failure, so a bake that remembered it as done would
    // skip it and succeed.
    EXPECT_FALSE(Bake()) << "a failure must not be taken for up to date";
}

TEST_F(ArtBakeTest, OnlyChangesAreRedoneAndDeletedSourcesVanish)
{
    WriteSheet("a/one", "<g id='s'><rect width='10' height='10'/></g>");
    WriteSheet("b/two", "<g id='s'><rect width='10' height='10'/></g>");
    ASSERT_TRUE(Bake());
    // The same text is written again, so the file is newer but not different, and the bake must
    // have nothing to say.
    WriteSheet("a/one", "<g id='s'><rect width='10' height='10'/></g>");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(said, "");

    WriteSheet("a/one", "<g id='s'><rect width='10' height='10' fill='#fff'/></g>");
    fs::remove(folder / "assets/art/b/two.svg");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(Sprite::Load("a/one/s").ToTexture()->GetPixel(5, 5), kWhite);
    // Pages are named after the first folder of the path, so without its only sheet the folder b
    // must lose its page as well.
    EXPECT_FALSE(fs::exists(folder / "content/art/b.0.page"));

    Build(R"({"components": {"SpriteRenderer": {"sprite": "b/two/s"}}})");
    EXPECT_THAT(Take(Happening::Error), testing::ElementsAre(HasSubstr("no sprite \"b/two/s\"")));
}

} // namespace
} // namespace dewdrop
