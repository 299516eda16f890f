/*
 * A roll keeps one sheet hanging ready while its count allows, and a seat blocks its toilet's
 * button while occupied. Each sheet reports back to the roll that Init gave it: a touch can bring
 * out the next sheet, and the bin lowers createdCount so that another can be made.
 */
#include "house/water/Toilet.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/ObjectPool.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

namespace {
constexpr float kUnrollSeconds = 0.5f;
}

DEW_REGISTER(ToiletChair)
DEW_REGISTER(ToiletPaper)
DEW_REGISTER(ToiletPaperItem)

void ToiletChair::Begin()
{
    const Ref<MyCollButton> myCollButton = GetInParent<MyCollButton>();
    const Ref<Vessel> seat = Get<Vessel>();
    seat->onChildAdded.Add(myCollButton, [=](Ref<Goods>) { myCollButton->canClick = false; });
    seat->onChildRemoved.Add(myCollButton, [=](Ref<Goods>) { myCollButton->canClick = true; });
}

void ToiletPaper::CreatePaper(bool isInit)
{
    if (createdCount < maxCount) {
        if (!isInit)
            AudioManager::Instance().PlaySound(SoundType::toiletPaper);
        Unroll();
    }
    onChangePaperCount(maxCount - createdCount);
}

void ToiletPaper::Unroll()
{
    // The sheet is created at a world position, then slides to a place given relative to the roll,
    // its parent.
    createdPaper = ObjectPool::Instance().CreateObject(toCreate_Obj,
                                                       object().Position() + startLocalPos, this);
    createdPaper->Get<Goods>()->LocalMoveTo(endLocalPos, kUnrollSeconds);
    createdPaper->Get<ToiletPaperItem>()->Init(this, isDownRebuild);
    ++createdCount;
}

void ToiletPaper::AddPaper()
{
    // The count drops first, or CreatePaper would find the roll still used up. With 10 of 10 out
    // and none hanging, it goes to 9, and the new sheet makes it 10 again.
    --createdCount;
    if (!createdPaper)
        CreatePaper(false);
    onChangePaperCount(maxCount - createdCount);
}

void ToiletPaperItem::Prepare()
{
    const Ref<Goods> sheet = Get<Goods>();
    sheet->MyOnTouchDown.Add(this, [this] {
        if (!toiltePaper || !isDownRebuild)
            return;
        // If the roll has run out, this stays null, which is how AddPaper knows that a sheet is
        // due.
        toiltePaper->createdPaper = nullptr;
        toiltePaper->CreatePaper(false);
    });
    sheet->onInTrash.Add(this, [this] {
        if (toiltePaper)
            toiltePaper->AddPaper();
    });
}

void ToiletPaperItem::Init(Ref<ToiletPaper> roll, bool bringsNext)
{
    toiltePaper = roll;
    isDownRebuild = bringsNext;
}

} // namespace dewdrop
