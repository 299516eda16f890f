#pragma once

#include "foundation/config/ConfigModels.h"

namespace dewdrop {

/// A place on the stairs' grid (column, row), a range, or a chance of x in y.
struct Int2 {
    int x = 0, y = 0;
};

/// Draws the jump game's tower. The first stair of each row is on the path: it can always be
/// reached from the first stair of the row below.
namespace StairsLayout {

/// The columns count from 1.
inline constexpr int rowStairsCount = 5;
inline constexpr int kStartColumn = 3;

/// The rows from the bottom up. The tower grows with the runs started so far, this one included.
std::vector<RowStairsDetail> GetNowGameStairsData(int playTimes);

/// The row above `rows`, whose top row has its path stair in the column `lastStairIndex`. Its
/// number of stairs is drawn from `countRange`, whose end is excluded, and is lower where no more
/// fit.
std::vector<StairItemDetail> CreatRowStair(int lastStairIndex,
                                           const std::vector<RowStairsDetail>& rows,
                                           Int2 countRange, bool isAllStrong);

} // namespace StairsLayout
} // namespace dewdrop
