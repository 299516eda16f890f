/*
 * Checks both directions of a painting's way through storage: SaveTex() writes it, ReadPainting()
 * fetches the bytes and DecodePainting() turns them into a picture. The first test takes a canvas
 * of full size through all three, and the second puts unsuitable files where painting 0 is kept.
 */
#include "minigames/paint/PaintGameCtrl.h"
#include "support/AppTest.h"
#include "support/HostilePictures.h"
#include "support/LongFile.h"

#include <random>

namespace dewdrop {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr IVec2 kCanvas = PaintGameCtrl::kPaintingSize;

using PaintingFileTest = AppTest;

TEST_F(PaintingFileTest, ACanvasOfNoiseIsSavedWithinTheBoundAndReadBackWhole)
{
    // Random bytes hardly compress, so this comes close to the largest file a canvas can make. The
    // fixed seed gives the same picture on each run.
    const TexturePtr noise = Texture::Create(kCanvas.x, kCanvas.y);
    std::mt19937 random(7);
    for (std::uint8_t& byte : noise->Bytes())
        byte = static_cast<std::uint8_t>(random());
    ASSERT_TRUE(PaintGameCtrl::SaveTex(*noise, 0));
    const auto png = PaintGameCtrl::ReadPainting(0);
    ASSERT_TRUE(png);
    EXPECT_LE(png->size(), PaintGameCtrl::kMostPaintingBytes);
    const TexturePtr picture = PaintGameCtrl::DecodePainting(*png);
    ASSERT_TRUE(picture);
    // Comparing raw bytes also covers the colour of pixels whose alpha is low or zero.
    EXPECT_TRUE(std::ranges::equal(picture->Bytes(), noise->Bytes()));

    // One column too many is enough for a refusal, which must name the file and leave nothing in
    // storage.
    EXPECT_FALSE(PaintGameCtrl::SaveTex(*Texture::Create(kCanvas.x + 1, kCanvas.y), 1));
    EXPECT_THAT(Take(Happening::Error), Contains(HasSubstr("paint1.png")));
    EXPECT_FALSE(Storage::Exists("paint1.png"));
}

TEST_F(PaintingFileTest, AFileOrPictureLargerThanAPaintingIsRefusedWithoutBeingRead)
{
    const std::string small = Texture::Create(64, 64, kWhite)->EncodePng();
    const struct {
        const char* what;
        std::string bytes;
        // The length to which the file is stretched; 0 leaves the bytes at their own length and
        // means that no "larger than" error is looked for.
        std::uintmax_t size;
    } cases[] = {
        {"a small picture with a long tail", small, kTerabyte},
        {"a small picture with a tail just past the bound", small,
         PaintGameCtrl::kMostPaintingBytes + 1},
        {"a picture that claims 4096 x 4096", HostilePictures::PngBomb(4096, 0), 0},
        {"one pixel wider than the canvas", Texture::Create(kCanvas.x + 1, kCanvas.y)->EncodePng(),
         0},
        {"one pixel taller than the canvas", Texture::Create(kCanvas.x, kCanvas.y + 1)->EncodePng(),
         0},
        {"the canvas upright", Texture::Create(kCanvas.y, kCanvas.x)->EncodePng(), 0},
    };
    for (const auto& hostile : cases) {
        ASSERT_TRUE(WriteWithTail("paint0.png", hostile.bytes,
                                  std::max<std::uintmax_t>(hostile.size, hostile.bytes.size())));
        std::optional<std::string> png;
        // A reader that made room for the terabyte first would throw here.
        ASSERT_NO_THROW(png = PaintGameCtrl::ReadPainting(0)) << hostile.what;
        // Either stage may do the refusing: the read by the file's length, or the decoding by the
        // picture's sides.
        EXPECT_FALSE(png && PaintGameCtrl::DecodePainting(*png)) << hostile.what;
        if (hostile.size)
            EXPECT_THAT(Take(Happening::Error), Contains(HasSubstr("larger than"))) << hostile.what;
    }
}

} // namespace
} // namespace dewdrop
