#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class CT_CoinPanel;

/// The pop-up panels.
DEW_ENUM(UIPanelEnum, UI_HintBook = 0, UI_LToHint = 1, UI_SeleMiniGame = 5, UI_SeedStore = 6,
         UI_AdSpeedUp = 7, UI_DressUpPanel = 8, UI_FairyCabin = 9, UI_MiniGameSeleFairyPanel = 10,
         UI_wheelCoinPanel = 13, UI_AdGetCoin_record = 15, UI_Hint2PlantFood = 16,
         UI_HintBackFairyRoomBuyEgg = 17, UI_InsideRewardAd = 18)

/// What an opener tells its panel. It names only what that panel reads:
/// `ShowUI(UIPanelEnum::UI_SeedStore, {.fieldId = 2})`.
struct PanelArgs {
    /// The seed store and the speed-up panel.
    int fieldId = 0;
    /// The dress-up panel: who is dressed, and whether that was confirmed.
    FairyType fairyType = FairyType::none;
    CallBack<bool> onDressed{};
    /// The fairy cabin.
    CallBack<> onClose{};
    /// The hint that leads back to the fairy room.
    CallBack<> onConfirm{};
    /// The choice of a mini-game's player.
    CallBack<FairyType> onFairyChosen{};
    /// The video ladder: the counter that pays, if not the HUD's.
    Ref<CT_CoinPanel> coinPanel{};
    /// The house ad: whether its reward was earned, or only that it was.
    CallBack<bool> onAdClosed{};
    CallBack<> onAdRewarded{};
};

/// The base of a pop-up panel. Its descendant "panel" is the body that pops in.
class UIBase : public Component {
public:
    DEW_COMPONENT(Component)

    /// Runs once, before the first `Show`.
    virtual void Init();
    virtual void Show(const PanelArgs& args);
    /// Called by `GameUI`; a panel closes itself with `GameUI::HideUI(this)`.
    virtual void Hide();

    UIPanelEnum panelType{};
    bool isInit = false;

protected:
    Ref<Object> panelTf;
    Vec2 panelDefScale{1};
    Tween panelScaleTween;
};

} // namespace dewdrop
