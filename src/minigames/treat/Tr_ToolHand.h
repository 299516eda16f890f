#pragma once

#include "minigames/treat/TreatArmLegCtrl.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

/// The nurse's hand, which slides in with one tool at a time. Its children are the tools.
class Tr_ToolHand final : public Component {
public:
    DEW_COMPONENT(Component)

    void Prepare() override;

    void ShowHand(CallBack<> onMoveFin = {});
    void HideHand(CallBack<> onMoveFin = {});
    void SwitchTool(TreatArmLegCtrl::TreatToolType toolType);
    /// Brings the tool in. A hand that is showing leaves first.
    void SwitchTool_Anim(TreatArmLegCtrl::TreatToolType toolType);

private:
    void Slide(Vec3 from, Vec3 to, CallBack<> onMoveFin);

    Vec3 hidePos{0};
    Vec3 showPos{0};
    bool isHandShow = false;
    Tween moveTween;
};

} // namespace dewdrop
