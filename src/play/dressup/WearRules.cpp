/*
 * Keeps an outfit consistent: a new piece first pushes out those that overlap its sit type, and
 * each change ends by covering a bare top or bottom with underwear.
 */
#include "play/dressup/WearRules.h"

#include "foundation/config/ConfigManager.h"

namespace dewdrop {

namespace {

constexpr const char* kUnderwear = "underwear";

const ClothesConfigModel* RowOf(ClothesPartType part)
{
    return ConfigManager::Instance().FindConfigModel(&ClothesConfigModel::partType, part);
}

void MakeRoomFor(const ClothesConfigModel& row, WearClothesInfo& worn)
{
    // The loop runs over a copy, because erasing from the map that is being walked would
    // invalidate the iteration.
    for (const auto& [part, name] : worn.Copy().wearClothesDic) {
        const ClothesConfigModel* other = RowOf(part);
        if (other && Overlap(other->sitType, row.sitType))
            worn.wearClothesDic.erase(part);
    }
}

} // namespace

void Wear(WearClothesInfo& worn, ClothesPartType part, const std::string& clothesName)
{
    const ClothesConfigModel* row = RowOf(part);
    if (clothesName.empty()) {
        worn.wearClothesDic.erase(part);
    } else if (row && row->clothesSlotDic.contains("clothes_" + clothesName)) {
        MakeRoomFor(*row, worn);
        worn.wearClothesDic[part] = clothesName;
    }
    CoverWithUnderwear(worn);
}

void CoverWithUnderwear(WearClothesInfo& worn)
{
    // Read once, before anything is added. A piece that covers both jacket and pants leaves no
    // underwear to add.
    const ClothesPartSitType covered = worn.GetWearSitType();
    if (!Overlap(covered, ClothesPartSitType::jacket))
        worn.wearClothesDic[ClothesPartType::jacket] = kUnderwear;
    if (!Overlap(covered, ClothesPartSitType::pants))
        worn.wearClothesDic[ClothesPartType::pants] = kUnderwear;
}

} // namespace dewdrop
