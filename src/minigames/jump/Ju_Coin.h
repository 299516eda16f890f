#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

/// A coin spinning on a stair.
class Ju_Coin final : public Component {
public:
    DEW_COMPONENT(Component)

    void CollectCoin();
    void ResetCoin();

    void Activate() override;
    void Deactivate() override { ResetCoin(); }

private:
    Tween scaleTween;
};

} // namespace dewdrop
