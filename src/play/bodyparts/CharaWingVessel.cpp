/*
 * Puts a pair of wings on the back and drops the pair that it replaces. PutInVessel leaves the
 * swap to PutInSth, then sends whatever was pushed out towards the middle, and finally slides the
 * new pair into place behind the body.
 */
#include "play/bodyparts/CharaWingVessel.h"

#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

constexpr float kPutOnSeconds = 0.2f;
constexpr float kTakeOffDistance = 0.5f;
constexpr float kTakeOffHeight = 0.1f;
constexpr float kBehindBody = 0.05f;
constexpr int kWingOrder = 30;

} // namespace

DEW_REGISTER(CharaWingVessel)

CharaWingVessel::CharaWingVessel()
{
    Mytitle = _MyTitleEnum::characters_Wing;
    maxCount = 1;
    howDoWenSetFull = SetFull::useGroundLine;
}

void CharaWingVessel::PutInVessel(Ref<Goods> item)
{
    // Null when nothing had to make room, in which case there is nothing to drop.
    if (const Ref<Goods> pushed = PutInSth(item)) {
        pushed->AvoidFullSeatOf(object().Parent());
        HitSth::LastTfReInVessel(pushed,
                                 {TowardsMiddle(pushed->object().Position().x, kTakeOffDistance),
                                  object().Parent()->Position().y + kTakeOffHeight});
    }
    item->SetThisSortingOrder(kWingOrder);
    const Ref<Object> point = item->Find("Point");
    // Brings the wings' "Point" to the part's origin: a point at (0.2, 0.1) gives a target of
    // (-0.2, -0.1, 0.05). Without a "Point", the wings' own origin goes there.
    item->LocalMoveTo(Vec3(point ? -Vec2(point->LocalPosition()) : Vec2(0), kBehindBody),
                      kPutOnSeconds);
}

} // namespace dewdrop
