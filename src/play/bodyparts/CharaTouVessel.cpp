/*
 * Dresses the head: it tests whether an item reaches it, takes off the worn items that share a
 * type with the new one, and seats the new one by its type. InVesselAt enlists the item first,
 * then removes and drops its rivals, and last calls HowDoInVessel, which picks a layer and an
 * anchor. The child listeners switch the collider of head wear on while it is worn and off when it
 * leaves.
 */
#include "play/bodyparts/CharaTouVessel.h"

#include "play/characters/Character.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

constexpr float kPutOnSeconds = 0.2f;
constexpr float kTakeOffDistance = 1.5f;

// Front to back.
constexpr CharaTouVessel::Layer kGlasses{40, 0.04f};
constexpr CharaTouVessel::Layer kHat{30, 0.03f};
/// Whatever is worn as a hat without being one.
constexpr CharaTouVessel::Layer kOddHat{30, 0.01f};
constexpr CharaTouVessel::Layer kEyeMask{29, 0.02f};
constexpr CharaTouVessel::Layer kFaceMask{28, 0.01f};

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
    // The listeners come before the routine, so they are in place when the authored items are put
    // on at the end of the frame.
    onChildAdded.Add(this, &CharaTouVessel::PutSthInHead);
    onChildRemoved.Add(this, &CharaTouVessel::PutSthOutHead);
    StartRoutine(PutOnAuthoredItems());
}

bool CharaTouVessel::CanInVessel(Ref<Goods> item)
{
    // Without canOverride an item is refused as long as a rival is worn. An item is not its own
    // rival, so one that is already worn can be put back.
    return canHitVessel && IsInReach(*item) && (canOverride || RivalsOf(item).empty());
}

// An item reaches the head by covering its origin, by having its center near the hit point, or by
// covering the point between the eyes.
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
    // One shared type is enough. If a new item is both hat and glasses, a worn hat and worn
    // glasses are both rivals, while a worn face mask stays on.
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
    // Both loops below need this one list: once the rivals have left the head, asking again would
    // no longer find them.
    const std::vector<Ref<Goods>> takenOff = RivalsOf(item);
    Enlist(item, object());
    for (const Ref<Goods>& rival : takenOff)
        OutVessel(rival);
    AnnounceArrival(item);

    // The rivals are dropped only after they have left and the new item has been announced. They
    // land nearer the middle, at the height of the head's parent.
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
    // A move that is still running would compete with the placement below.
    item->move_Tween.Kill();
    item->LocalRotateTo(0, kPutOnSeconds);

    const Ref<Object> point = item->Find("Point");
    const bool isHat = Is(item, TouShiType::hat);
    // The order decides for items with several types: an item that is both face mask and hat is
    // worn as a face mask. A hat goes to the eyes only if it can enter Glasses, and otherwise
    // needs a "Point" to be placed on top.
    if (!item.As<TouShi>())
        PlaceOnTop(*item, kOddHat, Vec3(0));
    else if (Is(item, TouShiType::faceMask))
        PlaceAtEyes(*item, kFaceMask);
    else if (Is(item, TouShiType::eyeMask))
        PlaceAtEyes(*item, kEyeMask);
    else if (isHat ? item->CanEnter(_MyTitleEnum::Glasses) : Is(item, TouShiType::glasses))
        PlaceAtEyes(*item, kGlasses);
    else if (isHat && point)
        PlaceOnTop(*item, kHat, point->LocalPosition());
}

void CharaTouVessel::PlaceOnTop(Goods& item, Layer layer, Vec3 point)
{
    item.SetThisSortingOrder(layer.order);
    item.object().SetParent(HitPointTf());
    // Subtracting the hit point's own offset brings the item's point to the head's origin. With
    // the hit point at y 0.3 and the item's point at y -0.2, the item moves to 0.2 - 0.3 = -0.1
    // under the hit point, so its point ends at 0.3 - 0.1 - 0.2 = 0.
    item.LocalMoveTo(-point - HitPointTf()->LocalPosition() - Vec3(0, 0, layer.depth),
                     kPutOnSeconds);
}

void CharaTouVessel::PlaceAtEyes(Goods& item, Layer layer) const
{
    item.SetThisSortingOrder(layer.order);
    const Ref<Object> point = item.Find("Point");
    // If either point is missing, the item gets its sorting order but stays where it is. With the
    // glasses point at y -0.5 and the item's point at 0.1, it moves to -0.6.
    if (point && glassesPoint()) {
        item.LocalMoveTo(glassesPoint()->LocalPosition() - point->LocalPosition() -
                             Vec3(0, 0, layer.depth),
                         kPutOnSeconds);
    }
}

void CharaTouVessel::PutSthInHead(Ref<Goods> item)
{
    if (const Ref<TouShi> headWear = item.As<TouShi>())
        headWear->EnableColl(true);
}

void CharaTouVessel::PutSthOutHead(Ref<Goods> item)
{
    item->AvoidFullSeatOf(object().Parent());
    if (const Ref<TouShi> headWear = item.As<TouShi>())
        headWear->EnableColl(false);
}

} // namespace dewdrop
