/*
 * Stacks food in two ways. PileVessel_Ham keeps the slices themselves as its children, while
 * StackFood_StackTarget adds a picture for each piece and sends the piece back to be rebuilt. Both
 * hold a count, which gives the drawing order, and a running height in nextFoodY, and both move
 * the upper part and grow their colliders along with the pile. The starting values are saved in
 * Prepare or Begin and put back by Release or RebuildAndInVessel, so new state that stacking
 * changes must be restored there too.
 */
#include "house/kitchen/StackFood.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

constexpr int kStackOrder = 5;

void SetLocalY(Ref<Object> part, float y)
{
    if (part)
        part->SetLocalPosition(Vec2(part->LocalPosition().x, y));
}

} // namespace

DEW_REGISTER(PileVessel_Ham)
DEW_REGISTER(StackFood_FoodItem)
DEW_REGISTER(StackFood_StackTarget)

GrowingBox::GrowingBox(Ref<BoxCollider> box)
    : box(box), startOffset(box->offset), startSize(box->Size())
{
}

void GrowingBox::Grow(float height) const
{
    // A box extends both ways from its centre, so shifting that by half the added height keeps the
    // lower edge still: height 2 at offset 1, grown by 0.5, becomes 2.5 at offset 1.25 and still
    // starts at 0.
    box->offset.y += height / 2;
    box->SetSize(box->Size() + Vec2(0, height));
}

void GrowingBox::Reset() const
{
    box->offset = startOffset;
    box->SetSize(startSize);
}

PileVessel_Ham::PileVessel_Ham()
{
    Mytitle = _MyTitleEnum::cutFood;
    onlyInclude = true;
    canOverride = false;
}

void PileVessel_Ham::Prepare()
{
    bunBox = GrowingBox(GetInParent<Food_Cut>()->Get<BoxCollider>());
    ownBox = GrowingBox(Get<BoxCollider>());
    if (foodUpItem)
        foodUpStartLocalY = foodUpItem->LocalPosition().y;
    startNextFoodY = nextFoodY;
}

void PileVessel_Ham::Begin()
{
    onChildRemoved.Add(this, &PileVessel_Ham::Release);
}

void PileVessel_Ham::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    const Ref<Food_Cut> slice = item.As<Food_Cut>();
    if (!slice)
        return Base::HowDoInVessel(item, dropPos);

    StackFood(*slice);
    // The slice itself goes on first, so that what lay on it follows and stays above it.
    if (slice->pileVessel) {
        for (const Ref<Goods>& above : slice->pileVessel->childGoodss()) {
            above->OutVessel(true);
            InVessel(above);
        }
    }
    HitSth::PuffFood(MyGlobal::Smoke_Food(), *slice->FoodTitle());
}

void PileVessel_Ham::StackFood(Food_Cut& slice)
{
    slice.SetCanDrag(false);
    slice.SetThisSortingOrder(++nowStackCount);
    // A move still running would pull the slice away from the place set below.
    slice.move_Tween.Kill();
    slice.moveX_Tween.Kill();
    slice.moveY_Tween.Kill();
    slice.object().SetLocalPosition(Vec3(0, nextFoodY, 0));

    // With nextFoodY at 0.2 and stackMoveY at 0.1, this slice lies at 0.2, the next will lie at
    // 0.3, and the upper part goes to 0.3 plus its starting y.
    nextFoodY += stackMoveY;
    SetLocalY(foodUpItem, nextFoodY + foodUpStartLocalY);
    bunBox.Grow(stackMoveY);
    ownBox.Grow(stackMoveY);
}

void PileVessel_Ham::Release(Ref<Goods> item)
{
    item->SetCanDrag(true);
    // While slices remain, height, count and colliders stay as they are; only an empty pile starts
    // over.
    if (!childGoodss().empty())
        return;
    nowStackCount = 0;
    nextFoodY = startNextFoodY;
    SetLocalY(foodUpItem, foodUpStartLocalY);
    bunBox.Reset();
    ownBox.Reset();
}

bool StackFood_FoodItem::ComplateFood()
{
    return HitSth::_StackFood(this, MyGlobal::Smoke_Food());
}

void StackFood_StackTarget::Begin()
{
    Base::Begin();
    FoodUpItem = FindHelper::FindChild(this, "UpFood");
    foodUpStartLocalY = FoodUpItem->LocalPosition().y;
    startNextFoodY = nextFoodY;
    box = GrowingBox(Get<BoxCollider>());
    if (!stackedFoodPar) {
        stackedFoodPar = Object::Create("StackedFoodPar", object());
        // Inside this group the layers are sorted only among themselves, by their count, while the
        // stack as a whole is drawn at order 5.
        stackedFoodPar->Add<SortingGroup>()->sortingOrder = kStackOrder;
    }
}

void StackFood_StackTarget::RebuildAndInVessel()
{
    Base::RebuildAndInVessel();
    // These are plain objects made by ToStack, so they are destroyed here and not rebuilt like the
    // pieces they show.
    for (const Ref<Object>& picture : stackedFoodPar->Children())
        picture->Destroy();
    nowStackCount = 0;
    nextFoodY = startNextFoodY;
    SetLocalY(FoodUpItem, foodUpStartLocalY);
    box.Reset();
}

void StackFood_StackTarget::ToStack(Ref<StackFood_FoodItem> piece, const Template& effect)
{
    const Ref<Object> layer =
        Object::Create(fmt::format("Food{}", ++nowStackCount), stackedFoodPar);
    layer->SetLocalPosition(Vec3(0, nextFoodY, 0));
    const Ref<SpriteRenderer> picture = layer->Add<SpriteRenderer>();
    picture->sprite = piece->stackedFoodSpr;
    picture->sortingOrder = nowStackCount;

    SetLocalY(FoodUpItem, nextFoodY + foodUpStartLocalY);
    nextFoodY += piece->stackedMoveY;
    box.Grow(piece->stackedMoveY);
    ObjectPool::Instance().CreateObject(effect, layer->Position(),
                                        MyGlobal::Instance().ActiveScene_Tf());
    // The piece becomes available again, and only its picture stays in the stack.
    piece->RebuildAndInVessel();
}

} // namespace dewdrop
