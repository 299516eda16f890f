/*
 * Times frames with Google Benchmark: a crowded room without GL's drawing, the same crowd drawn at
 * 720p, three bare layers, and one atlas page bound and presented. Each benchmark makes its Player
 * before it creates or loads anything, sets up its scene untimed, and times only the loop over the
 * state. The two crowd benchmarks share BuildCrowd and the two drawn scenes share TimeDrawnFrames,
 * so their figures can be set side by side.
 */
#include "fairies/pet/FairyCtrl.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "playtest/Player.h"

#include <benchmark/benchmark.h>

namespace dewdrop {
namespace {

constexpr IVec2 kSmallScreen{1280, 720};
constexpr float kRoomHalfWidth = 75;

void Report(benchmark::State& state, const DrawStats& stats)
{
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["overdraw"] = stats.overdraw;
}

/// 3,000 objects along a room, 300 of them tweening, and 25 fairies all in view.
void BuildCrowd()
{
    Object::Create("camera")->Add<Camera>();
    const auto somewhere = [](float halfWidth) {
        const float y = Random::Range(-5.f, 3.f);
        // The height doubles as the depth, so what stands lower in the room also has the smaller
        // z.
        return Vec3(Random::Range(-halfWidth, halfWidth), y, y);
    };
    const std::vector<Sprite> sprites = Sprite::AllOf("ui/icons");
    // Each thing is a parent with four parts, which makes 600 * 5 = 3,000 objects, but only the
    // 2,400 parts carry a sprite.
    for (int i = 0; i < 600; ++i) {
        const Ref<Object> thing = Object::Create("thing");
        thing->SetPosition(somewhere(kRoomHalfWidth));
        thing->Add<SortingGroup>();
        for (int part = 0; part < 4; ++part)
            Object::Create("part", thing)->Add<SpriteRenderer>()->sprite = Random::Pick(sprites);
        // The parent turns and takes its parts along. The tween loops forever, so the load stays
        // the same however many passes are run.
        if (i % 2 == 0)
            Tween::RotateBy(thing, 30, 1).SetLoops(kForever, LoopType::Yoyo);
    }
    for (int i = 0; i < 25; ++i) {
        const auto fairy = Object::Create("fairy")->Add<SkeletonAnimation>();
        fairy->object().SetPosition(somewhere(9));
        fairy->SetRig(Rig::Load("fairy/fairy"));
        // The types run from 1 to 25; the value 0 is left out.
        const auto type = static_cast<FairyType>(i + 1);
        FairyCtrl::ChangeSlot(type, fairy);
        FairyCtrl::WearDefaultClothes(type, fairy);
        fairy->SetAnimation(0, "zou", true);
    }
}

/// All of a frame but GL's own time. The limit is 2 ms.
void CrowdFrameWithoutGl(benchmark::State& state)
{
    Player player({});
    BuildCrowd();
    for ([[maybe_unused]] auto pass : state) {
        player.Step();
        RehearseScreen();
    }
    // One more rehearsal after the timing, so the counters tell of the scene as the last pass left
    // it, not of an average.
    Report(state, RehearseScreen());
}
BENCHMARK(CrowdFrameWithoutGl)->Unit(benchmark::kMillisecond);

void TimeDrawnFrames(benchmark::State& state, Player& player)
{
    player.GetHost().drawsEveryFrame = true;
    // What only the first frames have to do is over before the timing starts.
    player.Step(3);
    for ([[maybe_unused]] auto pass : state)
        player.Step();
    Report(state, RehearseScreen());
}

void CrowdFrameAt720p(benchmark::State& state)
{
    Player player({.size = kSmallScreen});
    BuildCrowd();
    TimeDrawnFrames(state, player);
}
BENCHMARK(CrowdFrameAt720p)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The yardstick for this machine's GL.
void ThreeBareLayersAt720p(benchmark::State& state)
{
    Player player({.size = kSmallScreen});
    Object::Create("camera")->Add<Camera>();
    const Sprite veil = Sprite::FromTexture(Texture::Create(1920, 1080, kWhite.WithAlpha(0.5f)));
    for (int i = 0; i < 3; ++i)
        Object::Create("layer")->Add<SpriteRenderer>()->sprite = veil;
    TimeDrawnFrames(state, player);
}
BENCHMARK(ThreeBareLayersAt720p)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadAnAtlasPage(benchmark::State& state)
{
    Player player({});
    const TexturePtr page = Sprite::Load("ui/icons/coin").Data().texture;
    // SkipWithError only marks the run as failed, so the function must also return before it
    // reaches the loop.
    if (!page || !player.GetHost().AcquireGraphics())
        return state.SkipWithError("there are no graphics");
    for ([[maybe_unused]] auto pass : state) {
        // A new GlTextures for each pass, so that no pass can lean on what an earlier one kept in
        // it.
        GlTextures().Bind(page.get());
        player.GetHost().PresentPicture();
    }
    state.counters["texels"] = page->Width() * page->Height();
}
BENCHMARK(LoadAnAtlasPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace dewdrop
