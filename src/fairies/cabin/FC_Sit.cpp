/*
 * Builds one seat of the cabin from the fairy's state at that moment, and explains an egg's
 * parentage when it is tapped. Init must come first, as it stores the cabin, whose templates and
 * event the other methods use. The bubbles of all the seats are hidden through that one event, so
 * a seat need not know its neighbours.
 */
#include "fairies/cabin/FC_Sit.h"

#include "fairies/bubbles/CombinHintBubble.h"
#include "fairies/cabin/FC_Fairy.h"
#include "fairies/cabin/FC_LockPanel.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/pet/FairyCtrl.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dewdrop {
namespace {

constexpr Vec3 kBubblePosition{6, 117, 0};

} // namespace

DEW_REGISTER(FC_Sit)

void FC_Sit::Init(Ref<UI_FairyCabin> owner, FairyType type)
{
    cabin = owner;
    fairyType = type;
    eggBtn = FindHelper::FindChild<Button>(this, "eggImg");
    eggBtn->onClick.Add(this, &FC_Sit::EggBtnClick);
    // The bubble is made only at the first tap, so a seat that was never tapped has none to hide.
    cabin->onHideCombinHint.Add(this, [this] {
        if (hintBubble)
            hintBubble->HideHint();
    });
    SetData();
}

void FC_Sit::SetData()
{
    if (FairyFamily::IsHatched(fairyType)) {
        eggBtn->SetActive(false);
        FairyCtrl::CreatLikeness(fairyType, cabin->fairyObj, object())
            ->Get<FC_Fairy>()
            ->Init(fairyType);
        // A hatched fairy needs neither egg nor lock, and FC_Fairy handles her taps.
        return;
    }
    Image& egg = *eggBtn->Get<Image>();
    egg.sprite = FairyEgg::SpriteOf(fairyType);
    egg.SetNativeSize();

    const FairyCombinConfigModel* row = FairyFamily::RowOf(fairyType);
    // An egg that is owned but not yet hatched shows without a lock.
    if (row && row->lockDetail.lockType == EggLockType::coin && !FairyFamily::IsOwned(fairyType))
        cabin->lockObj.Instantiate(object())->Get<FC_LockPanel>()->InitLock(*row);
}

void FC_Sit::EggBtnClick()
{
    DontDestory::PlayClickSound();
    // Raised before the check for parents, so a tap on an egg that has none still clears the
    // bubble of another seat.
    cabin->onHideCombinHint();
    if (!FairyFamily::ParentsOf(fairyType))
        return;
    if (!hintBubble) {
        hintBubble = cabin->hintBubbleObj.Instantiate(object())->Get<HintBubble_combin_ui>();
        hintBubble->object().SetLocalPosition(kBubblePosition);
    }
    // The bubble is wider than the seat, and must lie over the neighbours.
    object().SetAsLastSibling();
    hintBubble->ShowHint(fairyType, 0);
}

} // namespace dewdrop
