#include "play/bodyparts/CharaTouVessel.h"

#include "play/characters/Character.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

constexpr float kPutOnSeconds = 0.2f;
constexpr float kTakeOffDistance = 1.5f;

// Front to back: glasses, hats, eye masks, face masks.
constexpr int kGlassesOrder = 40;
constexpr int kHatOrder = 30;
constexpr int kEyeMaskOrder = 29;
constexpr int kFaceMaskOrder = 28;

std::vector<TouShiType> TypesOf(Ref<Goods> item)
{
    const Ref<TouShi> headWear = item.As<TouShi>();
    return headWear ? headWear->touShiTypes : std::vector{TouShiType::hat};
}

bool Is(Ref<Goods> item, TouShiType type)
{
    return std::ranges::count(TypesOf(item), type) > 0;
}

} // namespace

DEW_REGISTER(CharaTouVessel)

CharaTouVessel::CharaTouVessel()
{
    Mytitle = _MyTitleEnum::characters_Tou;
    maxCount = 1;
}

void CharaTouVessel::Begin()
{
    onChildAdded.Add(this, [](Ref<Goods> item) {
        if (const Ref<TouShi> headWear = item.As<TouShi>())
            headWear->EnableColl(true);
    });
    onChildRemoved.Add(this, &CharaTouVessel::PutSthOutHead);
    StartRoutine(PutOnAuthoredItems());
}

bool CharaTouVessel::CanInVessel(Ref<Goods> item)
{
    return canHitVessel && IsInReach(*item) && (canOverride || RivalsOf(item).empty());
}

bool CharaTouVessel::IsInReach(const Goods& item)
{
    const Rect bounds = item.Bounds();
    if (object().ActiveInTree() &&
        (bounds.Contains(object().Position()) ||
         Distance(bounds.Center(), HitPointTf()->Position()) < HitSth::hitCharaVesselDis(Mytitle)))
        return true;
    return glassesPoint() && bounds.Contains(glassesPoint()->Position());
}

std::vector<Ref<Goods>> CharaTouVessel::RivalsOf(Ref<Goods> item) const
{
    std::vector<Ref<Goods>> rivals = childGoodss();
    std::erase_if(rivals, [&](const Ref<Goods>& worn) {
        return worn == item ||
               std::ranges::none_of(TypesOf(item), [&](TouShiType type) { return Is(worn, type); });
    });
    return rivals;
}

std::vector<TouShiType> CharaTouVessel::wearTouShiType() const
{
    std::vector<TouShiType> types;
    for (const Ref<Goods>& worn : childGoodss())
        std::ranges::copy(TypesOf(worn), std::back_inserter(types));
    return types;
}

void CharaTouVessel::InVesselAt(Ref<Goods> item, Vec3 dropPos)
{
    const std::vector<Ref<Goods>> takenOff = RivalsOf(item);
    Enlist(item, object());
    for (const Ref<Goods>& rival : takenOff)
        OutVessel(rival);
    AnnounceArrival(item);

    for (const Ref<Goods>& rival : takenOff) {
        HitSth::LastTfReInVessel(rival,
                                 {TowardsMiddle(rival->object().Position().x, kTakeOffDistance),
                                  object().Parent()->Position().y});
        onVesselFull(ObjectOf(rival));
    }
    HowDoInVessel(item, dropPos);
}

void CharaTouVessel::HowDoInVessel(Ref<Goods> item, Vec3)
{
    if (const Ref<Character> owner = Chara();
        owner && owner->GetNowFace() != CharacterFace::shuijiao)
        owner->SmileBriefly();
    item->move_Tween.Kill();
    item->LocalRotateTo(0, kPutOnSeconds);

    const Ref<Object> point = item->Find("Point");
    const bool isHat = Is(item, TouShiType::hat);
    if (!item.As<TouShi>())
        PlaceOnTop(*item, {0, 0, -0.01f});
    else if (Is(item, TouShiType::faceMask))
        PlaceAtEyes(*item, kFaceMaskOrder, 0.01f);
    else if (Is(item, TouShiType::eyeMask))
        PlaceAtEyes(*item, kEyeMaskOrder, 0.02f);
    else if (isHat ? item->CanEnter(_MyTitleEnum::Glasses) : Is(item, TouShiType::glasses))
        PlaceAtEyes(*item, kGlassesOrder, 0.04f);
    else if (isHat && point)
        PlaceOnTop(*item, Vec3(0, 0, -0.03f) - point->LocalPosition());
}

void CharaTouVessel::PlaceOnTop(Goods& item, Vec3 offset)
{
    item.SetThisSortingOrder(kHatOrder);
    item.object().SetParent(HitPointTf());
    item.LocalMoveTo(offset - HitPointTf()->LocalPosition(), kPutOnSeconds);
}

void CharaTouVessel::PlaceAtEyes(Goods& item, int order, float depth) const
{
    item.SetThisSortingOrder(order);
    const Ref<Object> point = item.Find("Point");
    if (point && glassesPoint()) {
        item.LocalMoveTo(glassesPoint()->LocalPosition() - point->LocalPosition() -
                             Vec3(0, 0, depth),
                         kPutOnSeconds);
    }
}

void CharaTouVessel::PutSthOutHead(Ref<Goods> item)
{
    // Falling into the seat would push its owner off it.
    if (const Ref<Vessel> seat = object().Parent()->GetInParent<Vessel>(); seat && seat->IsFull())
        item->AvoidVessel(*seat);
    if (const Ref<TouShi> headWear = item.As<TouShi>())
        headWear->EnableColl(false);
}

} // namespace dewdrop
