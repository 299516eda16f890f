#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/panels/UIBase.h"

#include <vector>

namespace dewdrop {

class CT_CoinPanel;
class FairyBtn;
class FoodPanel;
class FoodPanelBtn;
class GetCoinRecBtn;
class MiniGameBtn;
class WheelCoinBtn;

/// Opens and closes the pop-up panels, and shows the HUD in the rooms that have one.
class GameUI final : public SceneSingleton<GameUI> {
public:
    DEW_COMPONENT(SceneSingleton<GameUI>, veluSettingTf)

    /// Opens a panel in front of all others, even if one of its type is open already.
    Ref<UIBase> ShowUI(UIPanelEnum panelType, const PanelArgs& args = {});
    /// Closes an open panel, raising `onHideUI` first.
    void HideUI(Ref<UIBase> panel);
    /// Closes the first open panel of that type, without any event.
    void HideUI(UIPanelEnum panelType);
    /// A pooled instance of the type's template.
    Ref<UIBase> LoadPanel(UIPanelEnum panelType);

    void Prepare() override;

    /// The open panels, oldest first.
    std::vector<Ref<UIBase>> uiIns_List;

    Ref<FoodPanelBtn> foodPanelBtn;
    Ref<FoodPanel> foodPanel;
    Ref<MiniGameBtn> miniGameBtn;
    Ref<FairyBtn> fairyBtn;
    Ref<CT_CoinPanel> coinPanel;
    Ref<WheelCoinBtn> wheelCoinBtn;
    Ref<GetCoinRecBtn> getCoinRecBtn;
    /// The parents' settings button.
    Ref<Object> veluSettingTf;

private:
    void OnGetMyData();
    void OnLoadSceneDone(SceneNameType room);
    void ShowHudButtons(bool show);
};

} // namespace dewdrop
