#include "minigames/jump/StairsLayout.h"

#include "support/AppTest.h"

#include <set>

namespace dewdrop {
namespace {

using StairsLayoutTest = AppTest;

constexpr std::size_t kEasyRows = 40;

/// A row as the column of its path stair and those of the others, which come in no set order.
struct Row {
    int path = 0;
    std::set<int> others;

    auto operator<=>(const Row&) const = default;
};

Row Shape(const RowStairsDetail& row)
{
    Row shape{row.rowDetails.front().mPosX, {}};
    for (std::size_t i = 1; i < row.rowDetails.size(); ++i)
        shape.others.insert(row.rowDetails[i].mPosX);
    return shape;
}

/// Whether a row of two or three stairs, or fewer where no more fit, may stand above `below`:
/// its path stair one column from the path stair below, no two of its stairs neighbours, and its
/// other stairs neither above a stair below nor two columns from one.
bool MayFollow(const Row& below, const Row& row)
{
    std::set<int> under = below.others;
    under.insert(below.path);
    std::set<int> columns = row.others;
    columns.insert(row.path);
    const auto free = [&](int column) {
        const bool besideOne = std::ranges::any_of(
            columns, [column](int taken) { return std::abs(taken - column) <= 1; });
        const bool overOne = std::ranges::any_of(
            under, [column](int x) { return column == x || std::abs(column - x) == 2; });
        return !besideOne && !overOne;
    };

    if (std::abs(row.path - below.path) != 1 || row.path < 1 || row.path > 5)
        return false;
    for (const int column : row.others) {
        columns.erase(column);
        const bool fits = column >= 1 && column <= 5 && free(column);
        columns.insert(column);
        if (!fits)
            return false;
    }
    if (columns.size() > 3)
        return false;
    // A row stops short of two stairs only when no column is left.
    for (int column = 1; column <= 5 && columns.size() < 2; ++column) {
        if (free(column))
            return false;
    }
    return true;
}

/// Every pair of rows that the harder part of a tower may hold, from the one-stair rows below it.
std::set<std::pair<Row, Row>> AllowedPairs()
{
    std::set<std::pair<Row, Row>> pairs;
    std::vector<Row> todo{{1, {}}, {3, {}}, {5, {}}};
    for (std::set<Row> seen; !todo.empty();) {
        const Row below = todo.back();
        todo.pop_back();
        if (!seen.insert(below).second)
            continue;
        for (int path = 1; path <= 5; ++path) {
            for (int mask = 0; mask < 1 << 5; ++mask) {
                Row row{path, {}};
                for (int column = 1; column <= 5; ++column) {
                    if (mask & 1 << (column - 1))
                        row.others.insert(column);
                }
                if (!row.others.contains(path) && MayFollow(below, row)) {
                    pairs.emplace(below, row);
                    todo.push_back(row);
                }
            }
        }
    }
    return pairs;
}

TEST_F(StairsLayoutTest, TowerGrowsWithEachRunUpToTheFourteenth)
{
    for (const auto& [runs, rows] : {std::pair{1, 20u}, {2, 30u}, {14, 150u}, {99, 150u}})
        EXPECT_EQ(StairsLayout::GetNowGameStairsData(runs).size(), rows) << runs;
}

TEST_F(StairsLayoutTest, EveryTowerCanBeClimbedAndTurnsHardAfterFortyRows)
{
    int crumbling = 0, hardStairs = 0;
    for (int tower = 0; tower < 50; ++tower) {
        const auto rows = StairsLayout::GetNowGameStairsData(14);
        int path = StairsLayout::kStartColumn;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto& stairs = rows[r].rowDetails;
            ASSERT_EQ(std::abs(stairs.front().mPosX - path), 1);
            path = stairs.front().mPosX;

            const bool isEasy = r < kEasyRows || r + 1 == rows.size();
            ASSERT_TRUE(stairs.size() == 1 || !isEasy);
            for (const StairItemDetail& stair : stairs) {
                ASSERT_TRUE(stair.isStrong || !isEasy);
                hardStairs += !isEasy;
                crumbling += !stair.isStrong;
            }
        }
    }
    EXPECT_NEAR(static_cast<double>(crumbling) / hardStairs, 0.5, 0.03);
}

TEST_F(StairsLayoutTest, HarderRowsTakeEveryShapeTheirRowBelowAllowsAndNoOther)
{
    std::set<std::pair<Row, Row>> drawn;
    for (int tower = 0; tower < 2000; ++tower) {
        const auto rows = StairsLayout::GetNowGameStairsData(14);
        // The top row is cut down to its path stair.
        for (std::size_t r = kEasyRows; r + 1 < rows.size(); ++r)
            drawn.emplace(Shape(rows[r - 1]), Shape(rows[r]));
    }
    const std::set<std::pair<Row, Row>> allowed = AllowedPairs();
    EXPECT_EQ(drawn, allowed);

    // A stair below at one end rules out the columns two away from it, but not the other end.
    EXPECT_TRUE(allowed.contains({{1, {}}, {2, {5}}}));
    EXPECT_TRUE(allowed.contains({{5, {}}, {4, {1}}}));
    EXPECT_FALSE(allowed.contains({{3, {}}, {2, {5}}}));
    // Where nothing fits beside the path stair, a harder row has only that one.
    EXPECT_TRUE(allowed.contains({{2, {5}}, {1, {}}}));
}

} // namespace
} // namespace dewdrop
