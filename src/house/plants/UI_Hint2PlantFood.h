#pragma once

#include "foundation/panels/UIBase.h"

namespace dewdrop {

/// Shows that food is grown in the backyard, and offers to go to the fields.
class UI_Hint2PlantFood final : public UIBase {
public:
    DEW_COMPONENT(UIBase)

    void Init() override;

private:
    void Close();
};

} // namespace dewdrop
