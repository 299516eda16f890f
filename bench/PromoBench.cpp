// The most work that one answer of the promo server can put into a frame.

#include "services/promo/data/PromoData.h"
#include "services/promo/data/WebIcon.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace dewdrop {
namespace {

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

void DecodeLargestPromoIcon(benchmark::State& state)
{
    const std::string png =
        Texture::Create(WebIcon::kLargestSide, WebIcon::kLargestSide, kWhite)->EncodePng();
    for (auto _ : state)
        benchmark::DoNotOptimize(WebIcon::Decode(png));
}
BENCHMARK(DecodeLargestPromoIcon)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dewdrop
