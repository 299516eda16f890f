#include "house/plants/GrowthMeter.h"

#include "foundation/record/PlantData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace dewdrop {

GrowthMeter::GrowthMeter(const Object& parent)
    : textMesh(parent.FindDeep("cdText")->Get<WorldText>()),
      progressSR(parent.FindDeep("progress")->Get<SpriteRenderer>()),
      progressMaxWidth(progressSR->size.x)
{
}

void GrowthMeter::Update(PlantData& plant) const
{
    if (plant.Status() != PlantFieldStatus::PROGRESSING)
        return;
    textMesh->text = plant.ProgressValue();
    // With the clock set back, more than the whole growing time can be left.
    progressSR->size.x = progressMaxWidth * Clamp01(1 - plant.Progress());
}

} // namespace dewdrop
