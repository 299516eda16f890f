#pragma once

#include "foundation/panels/UIBase.h"
#include "house/plants/GrowthMeter.h"

namespace dewdrop {

/// Shows a growing plant beside its ripe self, and offers to ripen it at once.
class UI_AdSpeedUpPanel final : public UIBase {
public:
    DEW_COMPONENT(UIBase)

    void Init() override;
    void Show(const PanelArgs& args) override;
    void Hide() override;
    void Tick() override { meter.Update(DataSource()); }

private:
    PlantData& DataSource() const;
    void OnStatusChanged();

    int fieldId = 0;
    /// The parents of the plant as it is now, and of the ripe one.
    Ref<Object> left, right;
    Ref<Object> presentPlant, ripePlant;
    GrowthMeter meter;
};

} // namespace dewdrop
