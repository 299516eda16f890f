/*
 * Checks what Texture::Decode keeps of a good PNG or JPEG and which bytes it refuses by returning
 * null. Refusals are paired with similar pictures that must still decode, so that a stricter limit
 * cannot pass by turning everything away.
 */
#include "platform/render/Texture.h"

#include "support/HostilePictures.h"

#include <gtest/gtest.h>

namespace dewdrop {
namespace {

/// 8 x 16, red above blue.
constexpr std::string_view kJpegInHex =
    "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404"
    "050a070706080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ff"
    "db00430103040405040509050509140d0b0d141414141414141414141414141414141414141414141414141414"
    "1414141414141414141414141414141414141414141414ffc00011080010000803011100021101031101ffc400"
    "1500010100000000000000000000000000000708ffc40014100100000000000000000000000000000000ffc400"
    "1501010100000000000000000000000000000907ffc40014110100000000000000000000000000000000ffda00"
    "0c03010002110311003f009d10c2a60238c1d1ffd9";

std::string Jpeg()
{
    std::string bytes;
    for (std::size_t i = 0; i < kJpegInHex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(kJpegInHex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(TextureTest, PngKeepsEveryByte)
{
    // Unequal sides and one odd pixel in a corner reveal swapped axes or flipped rows, and the low
    // alpha reveals colours multiplied by it.
    const TexturePtr texture = Texture::Create(3, 2, {0.2f, 0.4f, 0.6f, 0.2f});
    texture->SetPixel(2, 1, kWhite);
    const TexturePtr decoded = Texture::Decode(texture->EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), texture->Size());
    EXPECT_TRUE(std::ranges::equal(decoded->Bytes(), texture->Bytes()));
}

TEST(TextureTest, JpegArrivesBottomRowFirst)
{
    const TexturePtr decoded = Texture::Decode(Jpeg());
    ASSERT_TRUE(decoded);
    // Row 0 is the bottom one, hence blue; the margin allows for JPEG's losses.
    EXPECT_GT(decoded->GetPixel(4, 0).b, 0.9f);
    EXPECT_GT(decoded->GetPixel(4, 15).r, 0.9f);
}

TEST(TextureTest, DamagedAndOversizedPicturesAreRefused)
{
    const std::string png = Texture::Create(64, 64, kWhite)->EncodePng();
    const std::string jpeg = Jpeg();
    std::string huge = jpeg;
    // Height and width follow the marker's two bytes, two of length and one of precision, hence
    // the 5. Each becomes 0x7F7F, or 32639, which at four bytes a pixel would take over 4 GB.
    huge.replace(huge.find("\xFF\xC0") + 5, 4, "\x7F\x7F\x7F\x7F");
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), huge, png.substr(0, png.size() / 2),
          jpeg.substr(0, jpeg.size() - 6)})
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size();
}

TEST(TextureTest, PngIsRefusedWhenItInflatesBeyondWhatItsSizeNeeds)
{
    constexpr int kSide = 1024;
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    using namespace HostilePictures;
    EXPECT_FALSE(Texture::Decode(PngBomb(kSide, 64 * kMegabyte)));
    EXPECT_FALSE(Texture::Decode(PngWithChunks(kSide, std::vector(4, CompressedText(kMegabyte)))));
    EXPECT_FALSE(Texture::Decode(PngBomb(8, 0), 4));

    // The same builders without the excess must decode, which shows that the refusals above come
    // from the excess and not from a malformed file.
    EXPECT_TRUE(Texture::Decode(PngBomb(kSide, 0)));
    EXPECT_TRUE(Texture::Decode(PngWithChunks(kSide, {CompressedText(1000)})));
    // Interlacing stores up to seven passes, each row with its own filter byte: side 9 has 19 rows
    // instead of 9, and side 1 leaves six passes empty. A bound reckoned from plain rows would
    // refuse good pictures.
    for (const int side : {1, 7, 9, 100}) {
        const TexturePtr interlaced = Texture::Decode(InterlacedPng(side));
        ASSERT_TRUE(interlaced) << side;
        EXPECT_EQ(interlaced->Size(), IVec2(side));
    }
}

TEST(TextureTest, JpegOfTooManyScansIsRefused)
{
    EXPECT_FALSE(Texture::Decode(HostilePictures::JpegOfManyScans()));
    // Several scans are normal in a progressive JPEG, so only their number may count against it.
    EXPECT_TRUE(Texture::Decode(HostilePictures::ProgressiveJpeg()));
}

} // namespace
} // namespace dewdrop
