#pragma once

#include "foundation/panels/UIBase.h"

namespace dewdrop {

/// Asks whether to go to the fairy room, where an egg picked in the cabin will be waiting.
class UI_HintBackFairyRoomBuyEgg final : public UIBase {
public:
    DEW_COMPONENT(UIBase)

    void Init() override;
    void Show(const PanelArgs& args) override;

private:
    void ConfirmBtnClick();
    void CloseBtnClick();

    CallBack<> onConfirm;
};

} // namespace dewdrop
