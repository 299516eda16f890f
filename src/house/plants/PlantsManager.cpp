/*
 * Finds plant settings, field records and plant templates by key, and switches a plant between its
 * looks. It keeps no state itself: GetData hands out a reference, so callers change the record
 * directly.
 */
#include "house/plants/PlantsManager.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/record/SaveReadInfo.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <fmt/format.h>

namespace dewdrop {

PlantConfig PlantsManager::GetConfig(FairyFoodType seedType)
{
    const auto* row = ConfigManager::Instance().FindConfigModel(&PlantConfig::foodType, seedType);
    // A seed without a row gets a default PlantConfig.
    return row ? *row : PlantConfig{};
}

PlantData& PlantsManager::GetData(int fieldId)
{
    return SavedRecord().plantDatas.at(fieldId);
}

Ref<Object> PlantsManager::GetObj(FairyFoodType seedType, Ref<Object> parent)
{
    return Template::Load(fmt::format("plants/{0}", EnumName(seedType))).Instantiate(parent);
}

void PlantsManager::ShowPhase(const Object& plant, int phase, bool springUp)
{
    for (const Ref<Object>& look : plant.Children())
        look->SetActive(look->SiblingIndex() == phase);
    // The phase is also the child index: phase 2 shows the third child.
    const auto skeleton = plant.Child(phase)->Get<SkeletonAnimation>();
    if (springUp) {
        // "dian" plays once, and "moren" is queued behind it as a loop.
        skeleton->SetAnimation(0, "dian", false);
        skeleton->AddAnimation(0, "moren", true);
    } else {
        skeleton->SetAnimation(0, "moren", true);
    }
}

} // namespace dewdrop
