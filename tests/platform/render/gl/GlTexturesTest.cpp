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

    /// The colours at the middle of the sprite and near its top right corner.
    std::pair<Color, Color> Shown(const Sprite& sprite)
    {
        shown->sprite = sprite;
        const TexturePtr picture = CaptureScreen();
        const Rect bounds = shown->object().ToWorld().Apply(sprite.Bounds());
        const auto at = [&](Vec2 world) {
            const IVec2 pixel = camera->WorldToScreen(world);
            return picture->GetPixel(pixel.x, pixel.y);
        };
        return {at(bounds.Center()), at(glm::mix(bounds.min, bounds.max, 0.97f))};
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
    shown->object().SetLocalScale(0.4f);
    // Twice round, so that the first pages come back after they have made way.
    for (int round = 0; round < 2; ++round) {
        for (int page = 0; page < kPages; ++page) {
            const auto [middle, corner] = Shown(sprites[page]);
            EXPECT_EQ(middle, ColorOf(page)) << round << ' ' << page;
            EXPECT_EQ(corner, ColorOf(page)) << round << ' ' << page;
        }
    }
    const GlDevice* device = GlDevice::Acquire();
    ASSERT_TRUE(device);
    EXPECT_GT(device->Stats().reused, 0);
    EXPECT_EQ(device->Stats().loads, device->Stats().late);
}

} // namespace

} // namespace dewdrop
