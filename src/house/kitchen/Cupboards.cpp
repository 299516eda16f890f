/*
 * Opens and shuts drawers and cabinets by tap. Each Begin wires the buttons to Toggle and then
 * applies the initial isOpened, so that pictures and state agree from the start. A tap flips
 * isOpened and swaps the two pictures; the drawer also slides, and OpenCloseShelf_Coll also
 * decides whether its contents can be used.
 */
#include "house/kitchen/Cupboards.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/FindHelper.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

DEW_REGISTER(Cupboard)
DEW_REGISTER(OpenCloseDrawer)
DEW_REGISTER(OpenCloseShelf)
DEW_REGISTER(OpenCloseShelf_Coll)

void Cupboard::Prepare()
{
    // Looked up here because the derived types need both in their Begin, to wire taps and to show
    // the first state.
    opened_Obj = FindHelper::FindChild(this, "Opened");
    closed_Obj = FindHelper::FindChild(this, "Closed");
}

void Cupboard::ToggleOnTap(std::initializer_list<Ref<Object>> parts)
{
    // An own button takes precedence and the parts are then left unwired, so one tap can't toggle
    // twice.
    if (const Ref<MyCollButton> own = Get<MyCollButton>()) {
        own->OnPressClick.Add(this, &Cupboard::Toggle);
        return;
    }
    for (const Ref<Object>& part : parts) {
        if (const Ref<MyCollButton> button = part ? part->Get<MyCollButton>() : nullptr)
            button->OnPressClick.Add(this, &Cupboard::Toggle);
    }
}

void Cupboard::ShowState(bool open) const
{
    if (closed_Obj)
        closed_Obj->SetActive(!open);
    if (opened_Obj)
        opened_Obj->SetActive(open);
}

void OpenCloseDrawer::Begin()
{
    drawerObj = FindHelper::FindChild(this, "Drawer");
    ToggleOnTap({drawerObj});
    ChangeOpenClose(isOpened, true);
}

void OpenCloseDrawer::ChangeOpenClose(bool open, bool isInit)
{
    isOpened = open;
    // The call from Begin only applies the initial state, so it stays silent, though the drawer
    // still slides to its place.
    if (!isInit)
        AudioManager::Instance().PlaySound(open ? openSound : closeSound);
    moveTween.Kill();
    moveTween =
        Tween::LocalMove(drawerObj, open ? openStateLocalPos : closeStateLocalPos, duration);
    // The open picture comes on as the drawer starts out, and on closing it stays until the drawer
    // is fully in.
    if (open)
        ShowState(true);
    else
        moveTween.OnComplete(this, [this] { ShowState(false); });
}

void OpenCloseShelf::Begin()
{
    ToggleOnTap({opened_Obj, closed_Obj});
    Init();
}

void OpenCloseShelf::Toggle()
{
    // ChangeState may refuse, so listeners get isOpened as it stands afterwards, not the state
    // that was asked for.
    ChangeState(!isOpened);
    onOpenCloseShelf(isOpened);
}

void OpenCloseShelf::ChangeState(bool open)
{
    if (!canUse)
        return;
    isOpened = open;
    AudioManager::Instance().PlaySound(open ? openShlf_Sound : closeShlf_Sound);
    ChangeOpenClose(open);
}

void OpenCloseShelf_Coll::Begin()
{
    // Needed before ChangeOpenClose, which goes through this object to reach the contents.
    stuffPar = FindHelper::FindChild(this, "Stuff");
    ToggleOnTap({opened_Obj, closed_Obj});
    ChangeOpenClose(isOpened, true);

    // An item comes back from the bin ready to be dragged, which it must not be behind a shut door.
    for (const Ref<Goods>& item : stuffPar->GetAllInChildren<Goods>()) {
        item->onRebuildFin.Add(this, [this] {
            if (!isOpened)
                LetContentsBeReached(false);
        });
    }
}

void OpenCloseShelf_Coll::Toggle()
{
    ChangeOpenClose(!isOpened, false);
    onOpenCloseShelf(isOpened);
}

void OpenCloseShelf_Coll::ChangeOpenClose(bool open, bool isInit)
{
    isOpened = open;
    if (!isInit)
        AudioManager::Instance().PlaySound(open ? openShifSound : closeShifSound);
    ShowState(open);
    LetContentsBeReached(open);
}

void OpenCloseShelf_Coll::LetContentsBeReached(bool reachable) const
{
    // Searched anew on each call, so that things put in or taken out since the last one are
    // counted rightly.
    for (const Ref<TouchItem>& item : stuffPar->GetAllInChildren<TouchItem>())
        item->SetCanDrag(reachable);
    for (const Ref<Vessel>& holder : stuffPar->GetAllInChildren<Vessel>())
        holder->SetVesselCanUse(reachable);
}

} // namespace dewdrop
