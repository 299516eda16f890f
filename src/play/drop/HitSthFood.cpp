/*
 * Settles what a dropped food does with the foods it overlaps. _CompoundFood gathers these front
 * to back and tries a recipe first, then cutting and piling. Both ways build the new food through
 * MakeInPlaceOf, which puts it where the old one was, holder included. The foods used up are kept,
 * shrunk to nothing or switched off, and the new food lists them in foodElem.
 */
#include "foundation/audio/AudioManager.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/particles/ParticleSystem.h"
#include "play/drop/HitSth.h"
#include "play/effects/Effect.h"
#include "play/food/FoodCompose.h"
#include "play/food/Food_Cut.h"

namespace dewdrop {

namespace {

constexpr float kMergeSeconds = 0.2f;

/// A food that another finger holds, or that waits unseen to come back, is not to be used up.
bool IsInPlay(Ref<Goods> food)
{
    // Combine leaves its ingredients at scale zero, so this test also keeps them from being used
    // twice.
    return food && !food->touchOn && food->object().WorldScale() != Vec2(0);
}

/// Every other food in play whose bounds overlap the dropped one's, nearest the viewer first.
std::vector<Ref<FoodTitle>> FoodsUnder(Ref<FoodTitle> dropped)
{
    const Rect bounds = dropped->FoodGoods()->Bounds();
    std::vector<Ref<FoodTitle>> found;
    for (const FoodEnum kind : EnumValues<FoodEnum>()) {
        for (const Ref<FoodTitle>& food : FoodTitle::AllOfKind(kind)) {
            if (food != dropped && IsInPlay(food->FoodGoods()) &&
                food->FoodGoods()->Bounds().Overlaps(bounds))
                found.push_back(food);
        }
    }
    SortFrontToBack(found);
    return found;
}

void StartMerge(const FoodTitle& dropped, const FoodTitle& target)
{
    Log("{}***{}", dropped.Name(), target.Name());
    AudioManager::Instance().PlaySound(SoundType::compoundFood);
    dropped.FoodGoods()->MoveTo(target.object().Position(), kMergeSeconds);
}

/// Makes a dish or a slice where `old` is, which takes over its place in a holder.
Ref<Goods> MakeInPlaceOf(Ref<Goods> old, const Template& made, Vec2 scale)
{
    // The old food's place is noted before OutVessel, because leaving the holder may change it.
    const Ref<Vessel> holder = old->parentVessel;
    const Ref<Object> parent = old->object().Parent();
    const Vec3 position = old->object().Position();
    const int order = old->ThisSortingOrder();
    if (holder)
        old->OutVessel(false);
    old->KillTweens();

    const Ref<Goods> item =
        ObjectPool::Instance().CreateObject(made, position, parent)->Get<Goods>();
    item->object().SetLocalScale(scale);
    item->SetThisSortingOrder(order);
    if (holder)
        holder->InVessel_Rebuild(item);
    return item;
}

void Combine(Ref<FoodTitle> dropped, Ref<FoodTitle> target, const Template& dish,
             const Template& effect)
{
    const Ref<Goods> top = dropped->FoodGoods();
    const Ref<Goods> base = target->FoodGoods();
    StartMerge(*dropped, *target);
    top->SetCanDrag(false);
    base->SetCanDrag(false);
    HitSth::PuffFood(effect, *dropped);
    HitSth::PuffFood(effect, *target);

    // Taken before the tween below starts to shrink the base, as the dish is to appear at this
    // size.
    const Vec2 scale = base->object().LocalScale();
    base->ScaleTo(Vec2(0), kMergeSeconds);
    top->ScaleTo(Vec2(0), kMergeSeconds).OnComplete(base, [=] {
        MakeInPlaceOf(base, dish, scale)->Get<FoodTitle>()->foodElem = {dropped, target};
        // MakeInPlaceOf has killed the base's tweens, perhaps just short of zero, and IsInPlay
        // relies on an exact zero.
        base->object().SetLocalScale(0.0f);
    });
}

bool TryCombine(Ref<FoodTitle> dropped, Ref<FoodTitle> target, const Template& effect)
{
    if (!dropped->canComplate || !target->canComplate)
        return false;
    const FoodCompose& recipes = FoodCompose::Instance();
    const std::optional<FoodInfo> recipe = recipes.CanComFood(*dropped, *target);
    // A recipe whose dish has no template counts as no match, which leaves the pair to
    // TryCutAndPile.
    const Template* dish = recipe ? recipes.comFoodObjs.Find(recipe->id) : nullptr;
    if (dish)
        Combine(dropped, target, *dish, effect);
    return dish != nullptr;
}

Ref<Food_Cut> SliceOf(const FoodTitle& food, const Template& effect)
{
    if (const Ref<Food_Cut> slice = food.Get<Food_Cut>())
        return slice;
    HitSth::PuffFood(effect, food);
    return HitSth::CutFood(food.Get<Food>());
}

/// The slice that takes the next one. Those in a hamburger are fixed, which leaves its bun.
Ref<FoodTitle> TopOfPile(Ref<FoodTitle> slice)
{
    // Each live slice found replaces the one before, so the last in child order wins; with none,
    // the given slice takes the next one itself.
    Ref<FoodTitle> top = slice;
    for (const Ref<Food_Cut>& above : slice->object().GetAllInChildren<Food_Cut>()) {
        if (above->FoodTitle()->IsLive())
            top = above->FoodTitle();
    }
    return top;
}

bool TryCutAndPile(Ref<FoodTitle> dropped, Ref<FoodTitle> target, const Template& effect)
{
    // A slice dropped on a slice is refused, while a whole food dropped on a pile aims at its top.
    if (target->Get<Food_Cut>()) {
        if (dropped->Get<Food_Cut>())
            return false;
        target = TopOfPile(target);
    }
    if (!FoodCompose::CanCutFood({dropped, target}))
        return false;

    StartMerge(*dropped, *target);
    const Ref<Food_Cut> upper = SliceOf(*dropped, effect);
    const Ref<Food_Cut> lower = SliceOf(*target, effect);
    // A dropped food that has been sliced is used up, so the drop counts as handled even when the
    // target has no cut form. Without an upper slice, the next candidate gets its turn.
    if (!upper || !lower)
        return upper != nullptr;
    // StartMerge may have set this very slice moving, and the rest of that move would pull it off
    // the pile.
    upper->move_Tween.Kill();
    // The target's pile has first claim, then the dropped one's. In the second case, or when
    // neither accepts, the upper slice still has to look for a holder of its own.
    if (lower->pileVessel && lower->pileVessel->CanInVessel(upper)) {
        lower->pileVessel->InVessel(upper);
        return true;
    }
    if (upper->pileVessel && upper->pileVessel->CanInVessel(lower))
        upper->pileVessel->InVessel(lower);
    upper->HitVessel();
    return true;
}

} // namespace

bool HitSth::_CompoundFood(Ref<FoodTitle> dropped, const Template& foodEffect)
{
    const std::vector<Ref<FoodTitle>> candidates = FoodsUnder(dropped);
    // All candidates are asked for a recipe before any is cut, so a food at the back that makes a
    // dish beats one in front that could merely be sliced.
    for (const auto step : {TryCombine, TryCutAndPile}) {
        for (const Ref<FoodTitle>& target : candidates) {
            if (step(dropped, target, foodEffect))
                return true;
        }
    }
    return false;
}

Ref<Food_Cut> HitSth::CutFood(Ref<Food> whole)
{
    const Ref<FoodTitle> title = whole ? whole->FoodTitle() : nullptr;
    const Template* cut = title && title->foodInfo
                              ? FoodCompose::Instance().cutFoodObjs.Find(title->foodInfo->id)
                              : nullptr;
    // Nothing has changed up to here, so a food without a cut form stays as it was.
    if (!cut)
        return {};
    whole->SetCanDrag(false);
    const Ref<Food_Cut> slice = MakeInPlaceOf(whole, *cut, Vec2(1)).As<Food_Cut>();
    whole->SetActive(false);
    // A new slice may be piled up before it has begun.
    slice->FoodTitle()->foodInfo = title->foodInfo;
    slice->FoodTitle()->foodElem.push_back(title);
    return slice;
}

void HitSth::PuffFood(const Template& effect, const FoodTitle& food)
{
    if (effect && food.foodInfo) {
        const Vec3 centre(food.FoodGoods()->Bounds().Center(), food.object().Position().z);
        CreateFoodEffect(effect, centre, food.foodInfo->GetColor());
    }
}

void HitSth::CreateFoodEffect(const Template& effect, Vec3 pos, Color color)
{
    const Ref<Object> puff =
        ObjectPool::Instance().CreateObject(effect, pos, MyGlobal::Instance().ActiveScene_Tf());
    const Ref<ParticleSystem> particles = puff ? puff->Get<ParticleSystem>() : nullptr;
    if (!particles)
        return;
    // The puff comes from a pool, so its own colour is put back when it is collected; otherwise
    // the next use would save this tint as the authored one.
    const Color authored = std::exchange(particles->startColor, color);
    if (const Ref<Effect> ending = puff->Get<Effect>())
        ending->onCollect.Add(particles,
                              [particles, authored] { particles->startColor = authored; });
}

} // namespace dewdrop
