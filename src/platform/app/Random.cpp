#include "platform/app/Random.h"

#include "platform/app/App.h"

#include <random>

namespace dewdrop::Random {

namespace {

// The standard distributions differ between libraries; the engine itself does not.
struct Dice {
    std::mt19937_64 engine{CurrentHost().RandomSeed()};
};

/// From 0 up to but excluding 1.
float Share()
{
    constexpr int kBits = 24;
    return static_cast<float>(Service<Dice>().engine() >> (64 - kBits)) / (1 << kBits);
}

} // namespace

int Range(int low, int high)
{
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Service<Dice>().engine() % span));
}

float Range(float low, float high)
{
    return Lerp(low, high, Share());
}

bool Chance(float probability)
{
    return Share() < probability;
}

} // namespace dewdrop::Random
