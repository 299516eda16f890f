#pragma once

#include "foundation/panels/UIBase.h"

namespace dewdrop {

class Button;
class Image;
class RectTransform;
class ScrollView;
class UIGetCoin_LevelRew;

/// The video-for-coins ladder. Each video that is watched to its end climbs one step, and a step
/// with a tier pays. Each opening offers one video.
class UI_AdGetCoinRecord final : public UIBase {
public:
    DEW_COMPONENT(UIBase)

    void Init() override;
    void Show(const PanelArgs& args) override;
    void Hide() override;

    /// With the number of videos watched in this round.
    Event<int> onUpdateProgress;

private:
    Ref<UIGetCoin_LevelRew> TierAt(int watchTimes) const;
    void UpdateProgress(int watchTimes);
    void OfferVideo(bool offer);
    void ConfirmBtnClick();
    void Reward();
    void CloseBtnClick();
    void CloseUI();

    Ref<Button> confirmBtn;
    Ref<ScrollView> scrollRect;
    Ref<Image> progressImg;
    Ref<RectTransform> handleRTf;
    std::vector<Ref<UIGetCoin_LevelRew>> levelRews;
    Ref<CT_CoinPanel> coinPanel;
};

} // namespace dewdrop
