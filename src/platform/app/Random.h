#pragma once

#include <iterator>
#include <utility>

/// The game's dice. The host gives the seed, so the same seed and touches give the same game.
namespace dewdrop::Random {

/// From `low` up to but excluding `high`; `low` when the range is empty.
int Range(int low, int high);
/// Between `low` and `high`, in either order.
float Range(float low, float high);
/// True with the given probability.
bool Chance(float probability = 0.5f);

/// A copy of one item, or a default one when there are none.
template <class List>
auto Pick(const List& items)
{
    using Item = std::decay_t<decltype(*std::begin(items))>;
    const int count = static_cast<int>(std::size(items));
    return count == 0 ? Item{} : Item(*std::next(std::begin(items), Range(0, count)));
}

template <class List>
void Shuffle(List& items)
{
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
        std::swap(items[i], items[Range(0, i + 1)]);
}

} // namespace dewdrop::Random
