#pragma once

#include "platform/scene/Object.h"

namespace dewdrop {

class PlantData;
class SpriteRenderer;
class WorldText;

/// Shows how long a plant still has to grow, in the text "cdText" and the bar "progress".
class GrowthMeter {
public:
    GrowthMeter() = default;
    /// The bar is as wide as it can get.
    explicit GrowthMeter(const Object& parent);

    /// This is also what moves the plant on to its next phase, with all its events.
    void Update(PlantData& plant) const;

private:
    Ref<WorldText> textMesh;
    Ref<SpriteRenderer> progressSR;
    float progressMaxWidth = 0;
};

} // namespace dewdrop
