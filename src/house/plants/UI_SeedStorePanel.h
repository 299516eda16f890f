#pragma once

#include "foundation/panels/UIBase.h"

namespace dewdrop {

/// Lets the child choose the seed for an empty field.
class UI_SeedStorePanel final : public UIBase {
public:
    DEW_COMPONENT(UIBase)

    void Init() override;
    void Show(const PanelArgs& args) override;

private:
    /// A seed's button has a locked look and an owned one; every seed is owned.
    void ShowAllSeedsOwned();
    void SeedClick(FairyFoodType seed);

    int fieldId = 0;
    /// The buttons, from carrot on.
    std::vector<Ref<Object>> seedTfs;
};

} // namespace dewdrop
