#include "minigames/jump/StairsLayout.h"

#include "support/AppTest.h"

#include <set>

namespace dewdrop {
namespace {

using StairsLayoutTest = AppTest;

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

            const bool isEasy = r < 40 || r + 1 == rows.size();
            ASSERT_EQ(stairs.size() == 1, isEasy);
            std::set<int> columns;
            for (const StairItemDetail& stair : stairs) {
                ASSERT_TRUE(stair.mPosX >= 1 && stair.mPosX <= 5 && (stair.mPosX - path) % 2 == 0);
                ASSERT_TRUE(columns.insert(stair.mPosX).second);
                ASSERT_TRUE(stair.isStrong || !isEasy);
                hardStairs += !isEasy;
                crumbling += !stair.isStrong;
            }
        }
    }
    EXPECT_NEAR(static_cast<double>(crumbling) / hardStairs, 0.5, 0.03);
}

} // namespace
} // namespace dewdrop
