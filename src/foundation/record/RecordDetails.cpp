/*
 * Joins the places of the worn parts into one value, looking each part up in the config; a part
 * without a row adds nothing.
 */
#include "foundation/record/RecordDetails.h"

#include "foundation/config/ConfigManager.h"

namespace dewdrop {

ClothesPartSitType WearClothesInfo::GetWearSitType() const
{
    auto places = ClothesPartSitType::none;
    for (const auto& [part, item] : wearClothesDic) {
        if (auto* row =
                ConfigManager::Instance().FindConfigModel(&ClothesConfigModel::partType, part))
            places = places | row->sitType;
    }
    return places;
}

} // namespace dewdrop
