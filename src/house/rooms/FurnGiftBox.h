#pragma once

#include "platform/tween/Tween.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

/// A present that opens at the third press, to a piece of furniture or to coins.
class FurnGiftBox final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton)

    enum class GiftRewardType { none, furn, coin };

    /// Hides the base until the box is opened.
    void SetTarFurn(Ref<Object> base);
    void SetRewaedCoin(int coins);
    Ref<Object> FurnBaseTf() const { return furnBaseTf; }

    void Prepare() override;

    /// Runs when the box has opened.
    CallBack<> onOpenedFurnGift;

private:
    void Appear(GiftRewardType reward);
    void DoHintScale();
    void OnClick();
    void OpenGift_Furn();
    void OpenGift_Coin();

    int clickTimes = 0;
    GiftRewardType rewardType = GiftRewardType::none;
    Ref<Object> furnBaseTf;
    int rewardCoinNum = 0;
    Tween scaleTween;
};

} // namespace dewdrop
