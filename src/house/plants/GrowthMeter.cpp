/*
 * Turns a plant's progress into a countdown text and a bar that shrinks as the plant grows.
 */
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
    // The bar shows what is left: at progress 0.25 it has three quarters of its full width.
    progressSR->size.x = progressMaxWidth * (1 - plant.Progress());
}

} // namespace dewdrop
