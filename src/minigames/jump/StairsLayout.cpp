/*
 * Draws a tower as plain data, without creating any objects. GetNowGameStairsData sets the number
 * of rows and builds them from the bottom up, passing each row's path column on to the next. The
 * path stair comes first in its row and is one column away from the one below, which is exactly
 * one jump, so the front stairs form an unbroken way up. Other code relies on that order.
 */
#include "minigames/jump/StairsLayout.h"

#include "platform/app/Random.h"

namespace dewdrop::StairsLayout {

namespace {

/// The chance that a stair of the harder rows is strong.
constexpr Int2 unstableStairProbability{1, 2};
constexpr Int2 stairCoinProbability{1, 3};

constexpr int kFirstRunRows = 20;
constexpr int kRowsAddedEachRun = 10;
constexpr int kLastGrowingRun = 14;
/// These have a single strong stair each.
constexpr int kEasyRows = 40;
constexpr Int2 kEasyStairCount{1, 1}, kHardStairCount{2, 4};

bool Draw(Int2 chance)
{
    return Random::Range(0, chance.y) < chance.x;
}

int NextPathColumn(int last)
{
    // At either edge only the step inwards is left.
    if (last == 1)
        return last + 1;
    if (last == rowStairsCount)
        return last - 1;
    return Random::Chance() ? last + 1 : last - 1;
}

} // namespace

std::vector<StairItemDetail> CreatRowStair(int lastStairIndex,
                                           const std::vector<RowStairsDetail>& rows,
                                           Int2 countRange, bool isAllStrong)
{
    const int count = Random::Range(countRange.x, countRange.y);
    const int path = NextPathColumn(lastStairIndex);

    std::vector<int> candidates;
    for (int column = 1; column <= rowStairsCount; ++column)
        candidates.push_back(column);
    const auto ruleOut = [&candidates](int column, int reach) {
        std::erase(candidates, column - reach);
        std::erase(candidates, column);
        std::erase(candidates, column + reach);
    };
    // No two stairs of a row are neighbours. Besides the path stair, none stands right above a
    // stair of the row below, nor two columns from one.
    std::vector<int> columns{path};
    // A path in column 4 removes 3, 4 and 5. A stair below in column 3 then removes 1, 3 and 5, so
    // of the first five columns only 2 stays open. The path stair itself is already chosen and not
    // affected.
    ruleOut(path, 1);
    if (!rows.empty()) {
        for (const StairItemDetail& below : rows.back().rowDetails)
            ruleOut(below.mPosX, 2);
    }
    // The row may end up with fewer stairs than drawn when the candidates run out.
    while (std::ssize(columns) < count && !candidates.empty()) {
        columns.push_back(Random::Pick(candidates));
        ruleOut(columns.back(), 1);
    }

    std::vector<StairItemDetail> row;
    for (const int column : columns) {
        row.push_back({.mPosX = column,
                       .isStrong = isAllStrong || Draw(unstableStairProbability),
                       .haveCoin = Draw(stairCoinProbability)});
    }
    return row;
}

std::vector<RowStairsDetail> GetNowGameStairsData(int playTimes)
{
    // Run 1 has 20 rows, run 2 has 30, and run 14 and later ones have 150. A count below 1 is
    // treated as 1.
    const int rowCount =
        kFirstRunRows + kRowsAddedEachRun * (std::clamp(playTimes, 1, kLastGrowingRun) - 1);
    std::vector<RowStairsDetail> rows;
    for (int row = 0, path = kStartColumn; row < rowCount; ++row) {
        // Runs 1 to 3 have at most 40 rows and so consist of easy rows only.
        const bool isEasy = row < kEasyRows;
        rows.push_back(
            {CreatRowStair(path, rows, isEasy ? kEasyStairCount : kHardStairCount, isEasy)});
        path = rows.back().rowDetails.front().mPosX;
    }
    // Cutting to one leaves the path stair. It has to be strong because the jump to the goal does
    // not clear the stair's hold on her, and a breaking stair would drop her on the way.
    rows.back().rowDetails.resize(1);
    rows.back().rowDetails.front().isStrong = true;
    return rows;
}

} // namespace dewdrop::StairsLayout
