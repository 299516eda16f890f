#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/GlDevice.h"
#include "support/AppTest.h"
#include "support/PageFile.h"

namespace dewdrop {

namespace {

/// More of them than the page budget holds, each a little smaller than the one before, so that
/// later ones come into the storage of earlier ones.
constexpr int kPages = 12;
constexpr int kHeightStep = 48;
/// On the test's small screen, a sprite at its own size shows the page's smallest level; one
/// four times as large, its largest.
constexpr float kMagnified = 4;
/// Frames to wait for a page that comes in on the worker.
constexpr int kPatience = 600;
/// Of a page whose levels each have a colour of their own, the largest first.
constexpr std::array kLevels{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};

class GlTexturesTest : public AppTest {
protected:
    GlTexturesTest() { player->GetHost().Resize({384, 216}); }

    /// Byte for byte what a texel holds.
    static Color ColorOf(int page)
    {
        constexpr float kByte = 255;
        constexpr int kStep = 20;
        return {static_cast<float>(page * kStep) / kByte,
                static_cast<float>(kByte - page * kStep) / kByte, 128 / kByte, 1};
    }

    TexturePtr WritePage(int page)
    {
        const IVec2 size(kAtlasPageSize - kHeightStep * page / 2,
                         kAtlasPageSize - kHeightStep * page);
        return WriteOneColourPage(folder / fmt::format("test.{}.page", page), size, ColorOf(page));
    }

    /// Shows the sprite, with the camera near its top right corner. Gives where in it a share of
    /// its size from the bottom left lies.
    auto Aim(const Sprite& sprite)
    {
        shown->sprite = sprite;
        const Rect bounds = shown->object().ToWorld().Apply(sprite.Bounds());
        const auto near = [bounds](float share) { return glm::mix(bounds.min, bounds.max, share); };
        camera->object().SetPosition(Vec3(near(0.95f), camera->object().Position().z));
        return near;
    }

    /// The colours within the sprite and near its top right corner, in a picture that is kept.
    std::pair<Color, Color> Shown(const Sprite& sprite)
    {
        const auto near = Aim(sprite);
        const TexturePtr picture = CaptureScreen();
        const auto at = [&](Vec2 world) {
            const IVec2 pixel = camera->WorldToScreen(world);
            return picture->GetPixel(pixel.x, pixel.y);
        };
        return {at(near(0.93f)), at(near(0.97f))};
    }

    /// Draws the sprite in a frame on the screen, as the game does.
    void Drawn(const Sprite& sprite)
    {
        Aim(sprite);
        player->GetHost().drawsEveryFrame = true;
        Step();
        player->GetHost().drawsEveryFrame = false;
    }

    /// Whether the page comes to be drawn with its largest level, frame by frame.
    bool Sharpens(const Sprite& sprite, const Texture& page)
    {
        for (int frame = 0; frame < kPatience && !GlDevice::Acquire()->IsReady(page, 0); ++frame)
            Drawn(sprite);
        return GlDevice::Acquire()->IsReady(page, 0);
    }

    TexturePtr PageOfLevels()
    {
        return WritePageOfLevels(folder / "test.0.page", {kAtlasPageSize, kAtlasPageSize}, kLevels);
    }

    Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    Ref<SpriteRenderer> shown = Object::Create("shown")->Add<SpriteRenderer>();
};

TEST_F(GlTexturesTest, APageInTheStorageOfOneThatMadeWayDrawsOnlyItsOwnTexels)
{
    std::vector<TexturePtr> pages;
    std::vector<Sprite> sprites;
    for (int page = 0; page < kPages; ++page) {
        pages.push_back(WritePage(page));
        sprites.push_back(Sprite::FromTexture(pages.back()));
    }
    // Shown so large that each page comes in whole, and the budget cannot hold them all.
    shown->object().SetLocalScale(kMagnified);
    const GlDevice* device = GlDevice::Acquire();
    ASSERT_TRUE(device);
    // Twice round, so that the first pages come back after they have made way.
    for (int round = 0; round < 2; ++round) {
        for (int page = 0; page < kPages; ++page) {
            const auto [middle, corner] = Shown(sprites[page]);
            EXPECT_EQ(middle, ColorOf(page)) << round << ' ' << page;
            EXPECT_EQ(corner, ColorOf(page)) << round << ' ' << page;
        }
    }
    EXPECT_GT(device->Stats().reused, 0);
    EXPECT_EQ(device->Stats().loads, device->Stats().late);
}

TEST_F(GlTexturesTest, APageKeptAlwaysComesInUnaskedAndNeverMakesWayForOthers)
{
    const TexturePtr kept =
        WritePageOfLevels(folder / "kept.0.page", {kAtlasPageSize, kAtlasPageSize}, kLevels);
    GlDevice* device = GlDevice::Acquire();
    ASSERT_TRUE(device);
    device->KeepAlways(*kept, 0);
    player->GetHost().drawsEveryFrame = true;
    for (int frame = 0; frame < kPatience && !device->IsReady(*kept, 0); ++frame)
        Step();
    player->GetHost().drawsEveryFrame = false;
    EXPECT_TRUE(device->IsReady(*kept, 0));

    // Pages shown so large that the budget cannot hold them all make way for one another.
    shown->object().SetLocalScale(kMagnified);
    std::vector<TexturePtr> pages;
    for (int page = 0; page < kPages; ++page) {
        pages.push_back(WritePage(page));
        Shown(Sprite::FromTexture(pages.back()));
        EXPECT_TRUE(device->IsReady(*kept, 0)) << page;
    }
    EXPECT_GT(device->Stats().reused, 0);
}

TEST_F(GlTexturesTest, APageComesInWithTheLevelsThatItIsShownWithAndIsNeverDrawnBlank)
{
    const TexturePtr page = PageOfLevels();
    const Sprite sprite = Sprite::FromTexture(page);
    const GlDevice* device = GlDevice::Acquire();
    ASSERT_TRUE(device);

    // Small, it samples only the smallest level, and so that is all that comes in.
    EXPECT_EQ(Shown(sprite).first, kLevels[2]);
    EXPECT_EQ(device->Stats().bytes, AtlasLevelBytes(kAtlasPageSize, kAtlasPageSize, 2));

    // Magnified, it is drawn from what is in while the rest comes in, without a stall.
    shown->object().SetLocalScale(kMagnified);
    Drawn(sprite);
    EXPECT_FALSE(device->IsReady(*page, 0));
    EXPECT_TRUE(Sharpens(sprite, *page));
    EXPECT_EQ(Shown(sprite).first, kLevels[0]);
    EXPECT_EQ(device->Stats().late, 1);
    EXPECT_EQ(device->Stats().reformed, 1);
    EXPECT_EQ(device->Stats().bytes, AtlasLevelBytes(kAtlasPageSize, kAtlasPageSize, 2) +
                                         AtlasPageBytes(kAtlasPageSize, kAtlasPageSize));
}

TEST_F(GlTexturesTest, APageDrawnLargeBeforeItWasAskedForComesInSmallAndThenSharpens)
{
    const TexturePtr page = PageOfLevels();
    const Sprite sprite = Sprite::FromTexture(page);
    const GlDevice* device = GlDevice::Acquire();
    ASSERT_TRUE(device);
    shown->object().SetLocalScale(kMagnified);

    Drawn(sprite);
    EXPECT_EQ(device->Stats().late, 1);
    EXPECT_TRUE(device->IsReady(*page));
    EXPECT_FALSE(device->IsReady(*page, 0));
    EXPECT_TRUE(Sharpens(sprite, *page));
    EXPECT_EQ(device->Stats().late, 1);
}

TEST_F(GlTexturesTest, APictureThatIsKeptShowsAPageDrawnBeforeItWasAskedForWhole)
{
    shown->object().SetLocalScale(kMagnified);
    EXPECT_EQ(Shown(Sprite::FromTexture(PageOfLevels())).first, kLevels[0]);
}

TEST_F(GlTexturesTest, WhatALoadingScreenCoversComesInUnseenAndIsSaidToBeInOnlyThen)
{
    shown->sprite = Sprite::FromTexture(WritePage(0));
    const Ref<SpriteRenderer> cover = Object::Create("cover")->Add<SpriteRenderer>();
    cover->sprite = Sprite(SpriteData{.texture = Texture::Create(1, 1, kWhite),
                                      .uv = {Vec2(0), Vec2(1)},
                                      .bounds = Rect::Around(Vec2(0), Vec2(1000)),
                                      .opaque = true});
    cover->sortingOrder = 1;
    const GlDevice* device = GlDevice::Acquire();
    ASSERT_TRUE(device);

    EXPECT_EQ(CaptureScreen()->GetPixel(192, 108), kWhite);
    EXPECT_FALSE(device->IsCoveredReady());
    for (int frame = 0; frame < kPatience && !device->IsCoveredReady(); ++frame)
        CaptureScreen();
    EXPECT_TRUE(device->IsCoveredReady());

    cover->object().SetActive(false);
    EXPECT_EQ(CaptureScreen()->GetPixel(192, 108), ColorOf(0));
    EXPECT_EQ(device->Stats().late, 0);
}

} // namespace

} // namespace dewdrop
