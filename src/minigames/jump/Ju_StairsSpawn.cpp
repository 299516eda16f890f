/*
 * Builds the tower and sets the goal above it. Rows of plain data, drawn at random or read from
 * the config table, go through Build, which creates the stairs and records them in the game's
 * stairsEntityList. Heights are derived from the length of that list, so the goal can be placed
 * only after the build.
 */
#include "minigames/jump/Ju_StairsSpawn.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/MyExtension.h"
#include "minigames/jump/Ju_Stair.h"
#include "minigames/jump/JumpGameCtrl.h"

namespace dewdrop {

namespace {
constexpr float kGoalAboveLastRow = 200;
}

DEW_REGISTER(Ju_StairsSpawn)

void Ju_StairsSpawn::Begin()
{
    CreatStairsRandom();

    const Ref<Object> goal = GetInParent<JumpGameCtrl>()->finalStair;
    goal->SetActive(true);
    goal->SetParent(object());
    goal->SetSiblingIndex(0);
    MyExtension::SetLocalPosY(goal, TopRowY() + kGoalAboveLastRow);
}

void Ju_StairsSpawn::CreatStairsRandom()
{
    // JumpGameCtrl::Prepare adds the current run to this saved number, so the height of the tower
    // follows the count with this run included.
    Build(StairsLayout::GetNowGameStairsData(SavedRecord().jumpGamePlayTimes));
}

void Ju_StairsSpawn::CreatStairs()
{
    const auto& towers = ConfigManager::Instance().GetConfigModels<StairsConfigModel>();
    if (towers.empty())
        return;
    std::vector<RowStairsDetail> rows = towers.front().tStairsConfigModel;
    for (RowStairsDetail& row : rows) {
        // Only the column is kept from the table; the coin setting falls back to its default.
        for (StairItemDetail& stair : row.rowDetails)
            stair = {.mPosX = stair.mPosX, .isStrong = true};
    }
    Build(rows);
}

float Ju_StairsSpawn::TopRowY() const
{
    return PlaceOf({StairsLayout::kStartColumn, GetInParent<JumpGameCtrl>()->RowCount()}).y;
}

void Ju_StairsSpawn::Build(const std::vector<RowStairsDetail>& rows)
{
    const Ref<JumpGameCtrl> game = GetInParent<JumpGameCtrl>();
    for (const RowStairsDetail& row : rows) {
        auto& stairs = game->stairsEntityList.emplace_back();
        for (const StairItemDetail& detail : row.rowDetails) {
            // The row was appended above, so RowCount is already its number: the first row gets 1,
            // as 0 is the ground.
            const Int2 pos{detail.mPosX, game->RowCount()};
            const Ref<Object> stair = game->stairObj.Instantiate(object());
            stair->SetActive(true);
            stair->SetLocalPosition(PlaceOf(pos));
            stairs.push_back(stair->Get<Ju_Stair>());
            stairs.back()->SetStairProp(pos, detail);
        }
    }
}

Vec2 Ju_StairsSpawn::PlaceOf(Int2 pos) const
{
    // The lower left corner, such that the column in which she starts is in the middle.
    const Vec2 ldBasePos((1 - StairsLayout::kStartColumn) * stairSpacing.x, groundLPosY);
    // With a spacing of 180 by 260 and a ground of -194, row 1 of the start column lies at (0,
    // -194), and row 3 one column to the right at (180, 326).
    return ldBasePos + Vec2(pos.x - 1, pos.y - 1) * stairSpacing;
}

} // namespace dewdrop
