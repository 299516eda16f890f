/*
 * Joins the family table with the saved record to tell which fairy types exist, which are owned
 * and which a pair can still produce. Nothing is cached here, so an answer changes as soon as the
 * record does. NewEgg only builds an entry; the type counts as owned once a caller has pushed that
 * entry into the record.
 */
#include "fairies/eggs/FairyFamily.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/record/SaveReadInfo.h"

namespace dewdrop::FairyFamily {
namespace {

// Owned types are passed over, so parents with several children yield the next unowned one each
// time, and none once all are owned.
template <class Test>
FairyType FirstUnownedWhere(Test test)
{
    for (const FairyCombinConfigModel& row : Rows()) {
        if (test(row) && !IsOwned(row.fairyType))
            return row.fairyType;
    }
    return FairyType::none;
}

} // namespace

const std::vector<FairyCombinConfigModel>& Rows()
{
    return ConfigManager::Instance().GetConfigModels<FairyCombinConfigModel>();
}

const FairyCombinConfigModel* RowOf(FairyType type)
{
    return ConfigManager::Instance().FindConfigModel(&FairyCombinConfigModel::fairyType, type);
}

std::optional<std::pair<FairyType, FairyType>> ParentsOf(FairyType type)
{
    const FairyCombinConfigModel* row = RowOf(type);
    // A formula with fewer than two entries names no pair, and indexing it would read past its
    // end.
    if (!row || row->formula.size() < 2)
        return std::nullopt;
    return std::pair(row->formula[0], row->formula[1]);
}

bool IsOwned(FairyType type)
{
    return SavedRecord().FindFairy(type) != nullptr;
}

bool IsHatched(FairyType type)
{
    const OwnedFairyDetail* owned = SavedRecord().FindFairy(type);
    return owned && owned->isGrowUp;
}

FairyType NewChildOf(FairyType first, FairyType second)
{
    // A lone fairy may come in either place. After the swap she is in first, so the test below has
    // only second to check for none.
    if (first == FairyType::none)
        std::swap(first, second);
    return FirstUnownedWhere([=](const FairyCombinConfigModel& row) {
        return second == FairyType::none ? std::ranges::count(row.formula, first) > 0
                                         : row.IsEqualFormula({first, second});
    });
}

FairyType FirstUnowned(EggLockType lock)
{
    return FirstUnownedWhere(
        [=](const FairyCombinConfigModel& row) { return row.lockDetail.lockType == lock; });
}

OwnedFairyDetail NewEgg(FairyType type)
{
    const FairyCombinConfigModel* row = RowOf(type);
    // A type without a row gets a zero duration, which makes its growUpTime the present moment.
    const TimeSpan hatchDuration = row ? row->hatchDuration : TimeSpan{};
    return {.fairyType = type,
            .parSceneType = SceneNameType::fairyRoom,
            .hatchDuration = hatchDuration,
            .growUpTime = DateTime::Now() + hatchDuration};
}

} // namespace dewdrop::FairyFamily
