/*
 * Opens pop-up panels from pooled templates and keeps the open ones in `uiIns_List`, which both
 * `HideUI` overloads consult before they close anything. `ShowUI` takes an instance from
 * `LoadPanel`, lists it, initialises it on first use, brings it to the front and shows it, then
 * raises `onShowedUI`. Separately, `Prepare` looks up the HUD's parts and subscribes to the two
 * events that switch them on or off.
 */
#include "foundation/panels/GameUI.h"

#include "fairies/cabin/FairyBtn.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "house/pantry/FoodPanel.h"
#include "house/pantry/FoodPanelBtn.h"
#include "minigames/room/MiniGameBtn.h"
#include "platform/render/HeldUntilLoaded.h"
#include "platform/render/StandIn.h"
#include "services/coins/GetCoinRecBtn.h"
#include "services/coins/WheelCoinBtn.h"

namespace dewdrop {

namespace {

// A panel type needs a row here to open: without one, `PathOf` gives an empty path and `ShowUI`
// reports an error.
constexpr std::pair<UIPanelEnum, std::string_view> PanelPathDic[] = {
    {UIPanelEnum::UI_HintBook, "UI/uiHintBook"},
    {UIPanelEnum::UI_LToHint, "UI/uiLToHint"},
    {UIPanelEnum::UI_SeleMiniGame, "UI/uiSeleMiniGamePanel"},
    {UIPanelEnum::UI_SeedStore, "UI/seedstore"},
    {UIPanelEnum::UI_AdSpeedUp, "UI/adspeedup"},
    {UIPanelEnum::UI_DressUpPanel, "UI/uiDressUpPanel"},
    {UIPanelEnum::UI_FairyCabin, "UI/uiFairyCabin"},
    {UIPanelEnum::UI_MiniGameSeleFairyPanel, "UI/uiMiniGameSeleFairyPanel"},
    {UIPanelEnum::UI_wheelCoinPanel, "UI/uiwheelCoinPanel"},
    {UIPanelEnum::UI_AdGetCoin_record, "UI/uiAdGetCoin_record"},
    {UIPanelEnum::UI_Hint2PlantFood, "UI/uiHint2PlantFood"},
    {UIPanelEnum::UI_HintBackFairyRoomBuyEgg, "UI/uiHintBackFairyRoomBuyEgg"},
    {UIPanelEnum::UI_InsideRewardAd, "UI/insideRewardAd/InsideRewardAdPanel"},
};

std::string_view PathOf(UIPanelEnum panelType)
{
    const auto* const entry = std::ranges::find(PanelPathDic, panelType,
                                                &std::pair<UIPanelEnum, std::string_view>::first);
    return entry == std::end(PanelPathDic) ? std::string_view() : entry->second;
}

} // namespace

DEW_REGISTER(GameUI)

void GameUI::Prepare()
{
    using FindHelper::FindChild;
    foodPanelBtn = FindChild<FoodPanelBtn>(this, "foodPanelBtn");
    foodPanel = FindChild<FoodPanel>(this, "foodPanel");
    fairyBtn = FindChild<FairyBtn>(this, "fairyBtn");
    miniGameBtn = FindChild<MiniGameBtn>(this, "miniGameBtn");
    coinPanel = FindChild<CT_CoinPanel>(this, "coinPanel");
    wheelCoinBtn = FindChild<WheelCoinBtn>(this, "wheelCoinBtn");
    getCoinRecBtn = FindChild<GetCoinRecBtn>(this, "getCoinRecBtn");

    MyEvent::Instance().GetMyData.Add(this, &GameUI::OnGetMyData);
    MyEvent::Instance().LoadSceneDone.Add(this, &GameUI::OnLoadSceneDone);
}

Ref<UIBase> GameUI::LoadPanel(UIPanelEnum panelType)
{
    const std::string_view path = PathOf(panelType);
    // A type without a path or template yields null. An instance taken from here directly is not
    // in `uiIns_List`, so `HideUI` would ignore it.
    if (path.empty() || !Template::Exists(path))
        return {};
    const Ref<Object> panel =
        ObjectPool::Instance().CreateObject(Template::Load(path), object().Position(), this);
    return panel ? panel->Get<UIBase>() : nullptr;
}

Ref<UIBase> GameUI::ShowUI(UIPanelEnum panelType, const PanelArgs& args)
{
    const Ref<UIBase> panel = LoadPanel(panelType);
    if (!panel) {
        ReportError("找不到这个ui资源 {}", EnumName(panelType)); // "no such UI resource"
        return {};
    }

    // Entries whose reference has gone null are dropped on each opening, so they do not pile up.
    std::erase(uiIns_List, nullptr);
    uiIns_List.push_back(panel);
    // A reused instance still has `isInit` set and skips `Init`, so whatever `Init` measured the
    // first time is kept.
    if (!std::exchange(panel->isInit, true)) {
        panel->panelType = panelType;
        panel->Init();
    }
    panel->object().SetAsLastSibling();
    panel->Show(args);
    // A panel's pictures come in before it is first drawn, so that it pops in whole.
    HeldUntilLoaded::HoldOn(panel->object(), HeldUntilLoaded::kMostFramesForATap);
    MyEvent::Instance().onShowedUI(panel);
    return panel;
}

void GameUI::HideUI(Ref<UIBase> panel)
{
    // The panel leaves the list before the event goes out, so a listener that closes it again
    // returns here and `onHideUI` is not raised twice.
    if (!panel || std::erase(uiIns_List, panel) == 0)
        return;
    MyEvent::Instance().onHideUI(panel);
    // Tested again because a listener may have destroyed the panel, leaving the reference null.
    if (!panel)
        return;
    // What opens next may wait a frame or two for its pictures: this one stays on the screen
    // until then, rather than leave the room bare between the two.
    StandIn::Leave(panel->object());
    panel->Hide();
}

void GameUI::HideUI(UIPanelEnum panelType)
{
    // `ShowUI` appends, so with two panels of one type open this finds the older one.
    const auto open = std::ranges::find_if(uiIns_List, [panelType](const Ref<UIBase>& panel) {
        return panel && panel->panelType == panelType;
    });
    if (open == uiIns_List.end())
        return;
    // Copied before the erase, which invalidates `open` and destroys the list's own reference.
    const Ref<UIBase> panel = *open;
    uiIns_List.erase(open);
    StandIn::Leave(panel->object());
    panel->Hide();
}

void GameUI::OnGetMyData()
{
    ShowHudButtons(true);
}

void GameUI::OnLoadSceneDone(SceneNameType room)
{
    // Entering `miniGame` gives false and hides the HUD; entering `fairyRoom` gives true and
    // brings it back.
    const bool show = room != SceneNameType::startGame && room != SceneNameType::miniGame;
    ShowHudButtons(show);
    if (veluSettingTf)
        veluSettingTf->SetActive(show);
}

void GameUI::ShowHudButtons(bool show)
{
    // `foodPanel` is not in this list, so switching the HUD leaves its active state alone. A part
    // that `Prepare` did not find is skipped.
    for (const ObjectOf button : std::initializer_list<ObjectOf>{
             foodPanelBtn, miniGameBtn, fairyBtn, coinPanel, wheelCoinBtn}) {
        if (button)
            button->SetActive(show);
    }
    if (getCoinRecBtn)
        getCoinRecBtn->ShowHideBtn(show);
}

} // namespace dewdrop
