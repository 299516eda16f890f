#pragma once

#include "platform/core/Math.h"

#include <random>

namespace dewdrop {

/// The random player's own dice, which leave the game's alone. They use none of the standard
/// distributions, so that a seed means the same with every library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    std::uint64_t Seed() { return engine(); }
    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(engine() % (high - low + 1)); }
    float Between(float low, float high) { return Lerp(low, high, Fraction()); }
    bool Chance(float probability) { return Fraction() < probability; }
    Vec2 In(const Rect& area)
    {
        return Vec2{Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
    }

    template <class List>
    const auto& Pick(const List& items)
    {
        return items[engine() % std::size(items)];
    }

    /// One of a list that is not empty, each as likely as its `weight` says.
    template <class List>
    auto PickByWeight(List& items)
    {
        float total = 0;
        for (const auto& item : items)
            total += item.weight;
        float left = Between(0.0f, total);
        auto item = std::begin(items);
        while (std::next(item) != std::end(items) && (left -= item->weight) > 0)
            ++item;
        return item;
    }

private:
    float Fraction() { return static_cast<float>(engine() >> 40) / (1 << 24); }

    std::mt19937_64 engine;
};

} // namespace dewdrop
