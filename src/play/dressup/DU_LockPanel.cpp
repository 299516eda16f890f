/*
 * Covers a thumbnail with a coin lock and opens it on a tap. InitLock copies the lock record and
 * removes the panel for kinds that are not shown. CoinBtnClick counts the opening, erases the lock
 * from the saved record, plays the effects and destroys the panel. The thumbnail beneath can then
 * be worn.
 */
#include "play/dressup/DU_LockPanel.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/UIHandler.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/dressup/DressUpEvents.h"

namespace dewdrop {

namespace {
// Totals that are reported: the fifth opening sends an event, the sixth to ninth send none, and
// the tenth sends the last.
constexpr int kReportedOpenings[] = {1, 2, 3, 4, 5, 10};
}

DEW_REGISTER(DU_LockPanel)

void DU_LockPanel::Prepare()
{
    using FindHelper::FindChild;
    coinUIHandle = FindChild<UIHandler>(this, "lock_coin");
    needCoinText = FindChild<Text>(this, "coinText");

    MyEvent::Instance().onUpdateCoin.Add(this, &DU_LockPanel::UpdateCoin);
    coinUIHandle->onMouseClick.Add(this, [this](const PointerEvent&) { CoinBtnClick(); });
    FindChild<Button>(this, "coinBtn")->onClick.Add(this, &DU_LockPanel::CoinBtnClick);
}

void DU_LockPanel::InitLock(ClothesPartType part, const ClothesLockDetail& lock)
{
    partType = part;
    lockDetail = lock;
    // Ad and pay locks remove their panel at once, which leaves the thumbnail free to be tapped.
    // Nothing may touch this object afterwards, hence the return.
    if (lock.lockType == ClothesLockType::ad || lock.lockType == ClothesLockType::pay)
        return object().DestroyNow();

    coinUIHandle->SetActive(lock.lockType == ClothesLockType::coin);
    UpdateCoin();
}

void DU_LockPanel::UpdateCoin()
{
    needCoinText->text = std::to_string(lockDetail.costCoin);
}

void DU_LockPanel::CoinBtnClick()
{
    MyDataInfo& record = SavedRecord();
    const int openings = MyDataInfo::Add(record.dressUp_coinUnlockTimes);
    if (std::ranges::count(kReportedOpenings, openings) > 0)
        MyFlurry::LogEvent(fmt::format(DressUpEvents::kLocksOpened, openings));

    // With its entry gone from the record, the item gets no lock the next time a list is built.
    std::erase_if(record.clothesLockDetails[partType], [this](const ClothesLockDetail& lock) {
        return lock.clothesName == lockDetail.clothesName;
    });
    AudioManager::Instance().PlaySound(SoundType::unlockFurniture);
    // The stars hang on the card rather than on this panel, so they outlive its destruction below.
    const Ref<Object> card = object().Parent();
    const Ref<Object> stars = ObjectPool::Instance().CreateObject(MyGlobal::UnlockStarEffect(),
                                                                  object().Position(), card);
    // The effect is made in world units, and the card in pixels.
    if (stars)
        stars->SetLocalScale(kPixelsPerUnit);
    // Must stay last, since the steps above use this object's position and fields.
    object().DestroyNow();
}

} // namespace dewdrop
