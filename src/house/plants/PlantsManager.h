#pragma once

#include "foundation/config/ConfigModels.h"
#include "foundation/record/PlantData.h"
#include "platform/scene/Object.h"

namespace dewdrop {

/// The plant table, the fields' saved state, and the plants' objects.
class PlantsManager {
public:
    PlantsManager() = delete;

    static PlantConfig GetConfig(FairyFoodType seedType);
    static PlantData& GetData(int fieldId);
    /// A new plant. Its children are its looks in the order of the phases, all hidden.
    static Ref<Object> GetObj(FairyFoodType seedType, Ref<Object> parent);
    /// Shows the plant's look for that phase alone, idle at once or after springing up.
    static void ShowPhase(const Object& plant, int phase, bool springUp);
};

} // namespace dewdrop
