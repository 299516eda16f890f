// The most work that the promo server can put into a frame.

#include "TimedGame.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "services/promo/data/IconDecoder.h"
#include "services/promo/data/PromoData.h"
#include "services/promo/data/WebIcon.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace dewdrop {
namespace {

constexpr int kIconsOnALoadingScreen = 4;

void ParseLargestPromoAnswer(benchmark::State& state)
{
    std::string answer = "{";
    for (int key = 0; answer.size() < HttpLimits().bytes; ++key)
        answer += fmt::format(R"("{:x}":{{}},)", key);
    answer.back() = '}';
    for (auto _ : state)
        benchmark::DoNotOptimize(PromoJsonData::Parse(answer, ""));
}
BENCHMARK(ParseLargestPromoAnswer)->Unit(benchmark::kMillisecond);

/// As large as an icon may be, and in colours that do not pack away: a PNG of 1.8 MiB.
std::string LargestIcon()
{
    const TexturePtr picture = Texture::Create(WebIcon::kLargestSide, WebIcon::kLargestSide);
    std::uint32_t noise = 1;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            noise = noise * 1664525 + 1013904223;
            picture->SetPixel(x, y,
                              {float(noise >> 24) / 255, float(x) / 1024, float(y) / 1024, 1});
        }
    }
    return picture->EncodePng();
}

/// Now done on a thread of its own, which a frame does not wait for.
void DecodeLargestPromoIcon(benchmark::State& state)
{
    const std::string png = LargestIcon();
    for (auto _ : state)
        benchmark::DoNotOptimize(WebIcon::Decode(png));
}
BENCHMARK(DecodeLargestPromoIcon)->Unit(benchmark::kMillisecond);

void Show(const Sprite& picture)
{
    const Ref<Object> holder = Object::Create("icon");
    holder->SetPosition(Vec2(Camera::Main()->object().Position()));
    holder->Add<SpriteRenderer>()->sprite = picture;
}

/// The longest frame while a loading screen's icons, each as large as may be, come in and are
/// shown. The limit is 16.7 ms. `onTheMainThread` decodes them all in one frame, for comparison.
/// What is done only once a run, such as software GL's first mipmaps of a large picture, comes
/// before, with one icon more.
void LongestFrameOfTheLargestIcons(benchmark::State& state, bool onTheMainThread)
{
    const std::string png = LargestIcon();
    for ([[maybe_unused]] auto pass : state) {
        TimedGame game;
        game.OpenTitle(Records::TutorialDone());
        for (const int count : {1, kIconsOnALoadingScreen}) {
            game.TakeFrames();
            std::vector<Sprite> icons(count);
            std::size_t shown = 0;
            const auto showArrived = [&] {
                for (; shown < icons.size() && icons[shown]; ++shown)
                    Show(icons[shown]);
                return shown == icons.size();
            };
            game.Do([&] {
                for (Sprite& icon : icons) {
                    if (onTheMainThread)
                        icon = WebIcon::Decode(png);
                    else
                        RoutineUtils::StartRoutine_z(IconDecoder::Decode(png, &icon));
                }
                showArrived();
            });
            game.StepUntil(showArrived);
            game.Wait(0.5f);
        }
        state.SetIterationTime(game.TakeLongestFrame());
    }
}
BENCHMARK_CAPTURE(LongestFrameOfTheLargestIcons, offTheMainThread, false)->Apply(Once);
BENCHMARK_CAPTURE(LongestFrameOfTheLargestIcons, onTheMainThread, true)->Apply(Once);

} // namespace
} // namespace dewdrop
