#include "play/bodyparts/CharaHandVessel.h"

#include "foundation/core/MyConst.h"
#include "play/characters/Character.h"
#include "play/drop/HitSth.h"
#include "play/drop/MyGroundLine.h"

namespace dewdrop {

namespace {

constexpr float kGripSeconds = 0.2f;
constexpr float kAngleTolerance = 0.01f;
constexpr float kHeldScale = 0.7f;
constexpr float kAuthoredScale = 0.8f;
constexpr int kHeldOrder = 50;
/// Where an item without a "HandPoint" has its origin, so that the hand closes round its middle.
constexpr Vec3 kGripOffset{0, -0.34f, -0.01f};
/// An item that is wider and higher than this is made smaller in the hand.
constexpr float kLargeItem = 1;
constexpr float kLetGoDistance = 1;
constexpr float kLetGoSeconds = 0.3f;

} // namespace

DEW_REGISTER(CharaHandVessel)

CharaHandVessel::CharaHandVessel()
{
    Mytitle = _MyTitleEnum::characters_hand;
    maxCount = 1;
}

void CharaHandVessel::Begin()
{
    onChildAdded.Add(this, [this](Ref<Goods>) { isHold = true; });
    onChildRemoved.Add(this, [this](Ref<Goods>) {
        handStuffParent_ScaleTween.Kill();
        HandStuffParent()->SetLocalScale(1.0f);
        isHold = false;
    });
    if (const Ref<Goods> authored = GetInChildren<Goods>())
        InVessel(authored, kAuthoredScale, true);
}

void CharaHandVessel::PutInVessel(Ref<Goods> item)
{
    const Ref<CharaHandVessel> nearer = NearerHand(item->object().Position());
    // A resting hand that is offered something turns as the hand that takes it does.
    if (canHold && IsAtRest())
        TurnArm(nearer->HoldAngle(), kGripSeconds);
    nearer->InVessel(item, kHeldScale, false);
}

Ref<CharaHandVessel> CharaHandVessel::NearerHand(Vec2 point)
{
    const Ref<Object> otherArm = Find(Side() < 0 ? "../RArm" : "../LArm");
    const Ref<CharaHandVessel> other = otherArm ? otherArm->Get<CharaHandVessel>() : nullptr;
    // A hand that hangs on to a rope would have to let go of it.
    if (!other || other->isHang)
        return this;
    const bool nearer =
        Distance(point, object().Position()) < Distance(point, otherArm->Position());
    return nearer && !isHang ? this : other;
}

Ref<Goods> CharaHandVessel::PutInSth(Ref<Goods> item)
{
    HandStuffParent()->SetLocalScale(1.0f);
    Enlist(item, HandStuffParent());
    const Ref<Goods> pushed = PushOutExcess();
    AnnounceArrival(item);
    return pushed;
}

void CharaHandVessel::InVessel(Ref<Goods> item, float inHandScale, bool isInit)
{
    if (const Ref<Character> owner = Chara(); owner && !isInit && !owner->IsPreoccupied())
        owner->SmileBriefly();
    if (const Ref<Goods> pushed = PutInSth(item))
        LetGo(pushed);

    item->rotateTween.Kill();
    item->move_Tween.Kill();
    armTween.Kill();
    object().SetLocalRotation(HoldAngle());

    const float seconds = isInit ? 0 : kGripSeconds;
    if (const Ref<Object> handPoint = item->Find("HandPoint"))
        GripByHandPoint(*item, *handPoint, seconds);
    else
        GripByOrigin(*item, inHandScale, seconds);
    item->SetThisSortingOrder(kHeldOrder);
}

void CharaHandVessel::LetGo(Ref<Goods> pushed)
{
    const Ref<ITf> owner = GetInParent<ITf>();
    const Vec2 beside(pushed->object().Position().x + Side() * kLetGoDistance,
                      (owner ? owner->This_Tran() : object()).Position().y);
    pushed->ScaleTo(pushed->startScale, kLetGoSeconds);
    pushed->AvoidFullSeatOf(object().Parent());
    if (howDoWenSetFull == SetFull::useGroundLine)
        MyGroundLine::DropDown(pushed, beside);
    else if (howDoWenSetFull == SetFull::toOtherBox)
        HitSth::LastTfReInVessel(pushed, beside);
}

void CharaHandVessel::GripByHandPoint(Goods& item, const Object& handPoint, float seconds)
{
    item.object().SetLocalRotation(handPoint.LocalRotation());
    // The item is still enlarged from being carried.
    item.LocalMoveTo((item.object().Position() - handPoint.Position()) / MyConst::dragScale,
                     seconds);

    const Vec2 scale = handPoint.LocalScale() * Vec2(-Side(), 1);
    HandStuffParent()->SetLocalScale(Vec2(std::copysign(1.0f, scale.x), 1));
    handStuffParent_ScaleTween = Tween::Scale(HandStuffParent(), scale, seconds);
}

void CharaHandVessel::GripByOrigin(Goods& item, float inHandScale, float seconds)
{
    item.LocalMoveTo(kGripOffset, seconds);
    if (const Vec2 size = item.Bounds().Size(); size.x > kLargeItem && size.y > kLargeItem)
        item.ScaleTo(Vec2(inHandScale), seconds);
    item.RotateTo(0, seconds);
}

void CharaHandVessel::SetVesselCanUse(bool canUse)
{
    canHitVessel = canUse;
    for (const Ref<Goods>& item : childGoodss())
        item->SetCanDrag(canUse);
}

void CharaHandVessel::Reach()
{
    if (IsAtRest())
        TurnArm(HoldAngle(), kGripSeconds);
}

void CharaHandVessel::StopReaching()
{
    // From a tilt that is not yet complete too, so that an item carried quickly over the hand
    // leaves no arm up; an arm already on its way down is left to get there.
    const bool returning = armTween.IsActive() && armTarget == 0;
    if (canHold && IsFree() && !IsAtRest() && !returning)
        TurnArm(0, kGripSeconds);
}

void CharaHandVessel::Relax(float seconds)
{
    if (!isHang)
        TurnArm(isHold ? HoldAngle() : 0, seconds);
}

Tween CharaHandVessel::TurnArm(float degrees, float seconds)
{
    armTween.Kill();
    armTarget = degrees;
    return armTween = Tween::LocalRotateZ(this, degrees, seconds);
}

Ref<Object> CharaHandVessel::HandStuffParent()
{
    if (handStuffParent)
        return handStuffParent;
    handStuffParent = Find("HandStuffParent");
    if (!handStuffParent)
        handStuffParent = Object::Create("HandStuffParent", object());
    handStuffParent->SetLocalPosition(HitPointTf()->LocalPosition() + Vec3(0, 0, kGripOffset.z));
    // Undoes the tilt of the holding arm.
    handStuffParent->SetLocalRotation(-HoldAngle());
    return handStuffParent;
}

float CharaHandVessel::Side() const
{
    return Name().starts_with('L') ? -1 : 1;
}

float CharaHandVessel::HoldAngle() const
{
    return Side() * MyConst::handHoldRotate;
}

bool CharaHandVessel::IsAtRest() const
{
    return std::abs(WrapAngle(object().LocalRotation())) <= kAngleTolerance;
}

} // namespace dewdrop
