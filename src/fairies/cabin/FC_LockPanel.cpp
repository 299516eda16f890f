/*
 * Sets up the coin lock of a seat and turns a tap on it into an egg in the fairy room. If that
 * room is the current one, the egg is made at once. Otherwise a panel asks first, and confirming
 * it closes the cabin, loads the room and leaves the egg to be made on arrival.
 */
#include "fairies/cabin/FC_LockPanel.h"

#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyRoom.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "foundation/panels/UIHandler.h"
#include "foundation/rooms/Arrival.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>

namespace dewdrop {

DEW_REGISTER(FC_LockPanel)

void FC_LockPanel::InitLock(const FairyCombinConfigModel& row)
{
    fairyType = row.fairyType;
    const Ref<Object> lockCoinTf = FindHelper::FindChild(this, "lock_coin");
    FindHelper::FindChild<Text>(lockCoinTf, "coinText")->text =
        std::to_string(row.lockDetail.costCoin);
    FindHelper::FindChild<Button>(lockCoinTf, "coinBtn")
        ->onClick.Add(this, &FC_LockPanel::CoinBtnClick);
    FindHelper::FindChild<UIHandler>(this, "uiHandle")
        ->onMouseClick.Add(this, &FC_LockPanel::OnUIHandleClick);
}

void FC_LockPanel::OnUIHandleClick(const PointerEvent& /*event*/)
{
    UI_FairyCabin::LogSeatTap(fairyType);
    CoinBtnClick();
}

void FC_LockPanel::CoinBtnClick()
{
    DontDestory::PlayClickSound();
    const Ref<UI_FairyCabin> cabin = GetInParent<UI_FairyCabin>();
    if (FairyRoom::Current()) {
        // The egg is made before the cabin closes, since fairyType belongs to this panel, which
        // goes with the cabin.
        ToCreatEgg(fairyType);
        cabin->HideUI();
        return;
    }
    // Cabin and type are captured by value, because this panel is gone once HideUI has run and the
    // inner callback runs later still.
    const auto goHome = [cabin, type = fairyType] {
        cabin->HideUI();
        DontDestory::Instance().LoadSceneFakeAsync(SceneNameType::fairyRoom, false);
        OnNextArrival([type] { ToCreatEgg(type); });
    };
    GameUI::Instance().ShowUI(UIPanelEnum::UI_HintBackFairyRoomBuyEgg,
                              {.onConfirm = {cabin, goHome}});
}

void FC_LockPanel::ToCreatEgg(FairyType type)
{
    const Ref<FairyRoom> room = FairyRoom::Current();
    // Without a room, or when the room returns no egg, the camera stays put and no event is
    // raised.
    const Ref<FairyEgg> egg = room ? room->CreatEgg(type) : nullptr;
    if (!egg)
        return;
    SceneProperty::Instance().SetCamPosX(room->ClampCameraX(egg->object().Position().x));
    // No coins are spent here, but FairyBtn listens to this event to choose the next egg for its
    // bubble.
    MyEvent::Instance().onUpdateCoin();
}

} // namespace dewdrop
