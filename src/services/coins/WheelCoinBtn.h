#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// The HUD button that opens the coin wheel.
class WheelCoinBtn final : public Component {
public:
    DEW_COMPONENT(Component)

    static void OnBtnClick();
    /// The wheel has not been spun yet today.
    static bool HasFreeSpin();

    void Begin() override;

    /// The mark that today's free spin is still to be had.
    Ref<Object> freeHintTf;
};

} // namespace dewdrop
