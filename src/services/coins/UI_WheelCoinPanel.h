#pragma once

#include "foundation/panels/UIBase.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class Button;
class Text;
class UIHandler;

/// A prize slot of the coin wheel. Its object is turned to its place on the wheel.
class CT_WheelCornerItem final : public Component {
public:
    DEW_COMPONENT(Component, rewardCoin, probability)

    int rewardCoin = 0;
    /// Cumulative: a draw wins the lowest slot that reaches it.
    float probability = 0;
};

/// The coin wheel. Each opening allows one spin, and every spin pays.
class UI_WheelCoinPanel final : public UIBase {
public:
    DEW_COMPONENT(UIBase, rotateSpeed, coinObj)

    /// Which badge the spin button wears: that of the day's first spin, or of any later one.
    enum class CostType { free, coin };

    /// The slot that a draw from 0 to 1 wins; the lowest when none reaches it.
    static Ref<CT_WheelCornerItem> PrizeFor(std::vector<Ref<CT_WheelCornerItem>> slots, float draw);
    /// The slot that stands nearest to the pointer.
    Ref<CT_WheelCornerItem> FindNearCorner() const;
    /// Pays coins one by one, each as it lands on the counter.
    Routine GetCoinAnim(int count);

    void Init() override;
    void Show(const PanelArgs& args) override;
    void Hide() override;

private:
    void UpdateCoin();
    void Spin();
    Routine RandomWheel();
    void FlickPointer(float turned);
    Routine ShowReardPanel(Ref<CT_WheelCornerItem> slot);
    void Collect();
    void SetButtonsLive(bool live);

    float rotateSpeed = 100; ///< Degrees a second.
    Template coinObj;

    Ref<Object> pointerTf;
    Ref<Object> wheelTf;
    Ref<Button> doRotateBtn;
    Ref<Button> closeBtn;
    Ref<Object> cost_free;
    Ref<Object> cost_coin;
    Ref<Text> costCoinText;
    std::vector<Ref<CT_WheelCornerItem>> cornerItems;
    Ref<Object> rewardSeedPanel;
    Ref<Text> getCoinText;
    Ref<UIHandler> continueRewardBtn;

    Tween wheelRotateTween;
    int getCoinNum = 0;
    CostType wheelCostType = CostType::free;
};

} // namespace dewdrop
