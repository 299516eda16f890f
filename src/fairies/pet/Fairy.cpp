/*
 * Prepares a fairy's parts and carries her through a drag. Picking her up ends whatever she was
 * doing and puts her under the active room. While she is carried, OnTouchDrag keeps
 * readyPutFurniture at the piece beneath her that would take her. Letting go hands her to that
 * piece or tries the vessels through HitVessel, and a landing on the ground ends with her choosing
 * her next act.
 */
#include "fairies/pet/Fairy.h"

#include "fairies/bubbles/HintBubble.h"
#include "fairies/pet/FairyBodyVessel.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/MyExtension.h"
#include "house/furniture/InterFurniture.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "play/drop/HitSth.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {
namespace {

constexpr int kCarriedOrder = 100;
constexpr float kWallMargin = 1;
constexpr float kLowestCarry = -5.3f;
constexpr float kHighestCarry = 3.5f;
constexpr float kCarryDeadZone = 0.01f;
constexpr float kHoverSeconds = 0.5f;

} // namespace

DEW_REGISTER(Fairy)

void Fairy::Prepare()
{
    Base::Prepare();
    skAnim = GetInChildren<SkeletonAnimation>();
    agent = Get<NavAgent>();
    btn = Get<MyCollButton>();
    baseTf = Find("base");
    holdFoodPar = FindHelper::FindChild(this, "holdFoodPar");
    hintBubble = FindHelper::FindChild<HintBubbleFairy>(this, "hintBubble");
    bodyVessel = FindHelper::FindChild<FairyBodyVessel>(this, "bodyVessel");

    agent->SetEnabled(false);
    btn->SetEnabled(false);
    btn->OnPressClick.Add(this, &Fairy::OnClick);
    MyEvent::Instance().onEnterInterFurn.Add(this, &Fairy::OnEnterInterFurn);
    skAnim->SetAnimation(0, "moren", true);
}

void Fairy::Activate()
{
    Base::Activate();
    // What she began while her room was being left lost its routines when the room was hidden.
    if (purposeType != FairyPurposeType::none && !parentVessel)
        StopPurposeAndNav();
}

void Fairy::MouseDown()
{
    // Walking and old tweens have to stop first, or they would pull against the finger. Killing
    // the tweens any later would also end the turn and the scaling started below.
    StopPurposeAndNav();
    KillTweens();
    object().SetParent(MyGlobal::Instance().ActiveScene_Tf());
    RotateTo(0, 0.2f);
    ScaleTo(startScale, 0.1f);
    SetThisSortingOrder(kCarriedOrder);
    MyExtension::SetPosZ(this, MyGlobal::ondragZPos);
    SetEdgeScroll(true);
    PlayAnimation("moren", true);
}

void Fairy::SetPosition(Vec3 world)
{
    const MyGlobal& global = MyGlobal::Instance();
    if (global.leftRange && global.rightDownRange) {
        // With walls at -10 and 10 she can be carried from -9 to 9. Without both markers x is left
        // free, while height is held between -5.3 and 3.5 in either case.
        world.x = Clamp(world.x, global.leftRange->Position().x + kWallMargin,
                        global.rightDownRange->Position().x - kWallMargin);
    }
    object().SetPosition({world.x, Clamp(world.y, kLowestCarry, kHighestCarry), kFollowZ});
}

void Fairy::OnTouchDrag()
{
    const Ref<InterFurniture> underfoot = FurnitureUnderfoot();
    // Acts only on a change, so the bounce is not restarted on every frame that she hovers over
    // the same piece.
    if (underfoot != readyPutFurniture) {
        if (readyPutFurniture)
            readyPutFurniture->ReadyPut(false, kHoverSeconds, Ease::OutBounce);
        readyPutFurniture = underfoot;
        if (underfoot)
            underfoot->ReadyPut(true, kHoverSeconds, Ease::OutBounce);
    }
    FaceTowards(touchPos_W, kCarryDeadZone);
}

Ref<InterFurniture> Fairy::FurnitureUnderfoot()
{
    for (const RayHit& hit : Physics::AtPoint(object().Position())) {
        const Ref<InterFurniture> furniture = hit.collider->Get<InterFurniture>();
        // A piece that would refuse her is skipped, so it does not hide a willing one at the same
        // point.
        if (furniture && furniture->CanInVessel(this))
            return furniture;
    }
    return {};
}

void Fairy::MouseUp()
{
    SetEdgeScroll(false);
    // Emptied on every release, so the next drag does not begin with a piece left over from this
    // one.
    const Ref<InterFurniture> furniture = std::exchange(readyPutFurniture, {});
    // Another fairy may have got there since the last frame of the drag.
    if (isUpHitAllVessel && furniture && furniture->CanInVessel(this)) {
        // The old purpose is ended before the new one is written, so that ending it cannot touch
        // the new one.
        StopPurposeAndNav();
        purposeType = FairyPurposeType::furnPlay;
        tarFurniture = furniture;
        furniture->InVessel(this);
        return;
    }
    // Reached when the piece was taken meanwhile or vessels are not to be tried: its readiness has
    // to be withdrawn, since she is not going in.
    if (furniture)
        furniture->ReadyPut(false, kHoverSeconds, Ease::OutBounce);
    if (isUpHitAllVessel)
        HitVessel();
}

void Fairy::DropInGroundLine(Vec2 rayOrigin)
{
    Base::DropInGroundLine(rayOrigin);
    const Ref<Object> room = MyGlobal::Instance().ActiveScene_Tf();
    object().SetParent(room);
    SetThisSortingOrder(0);

    // The landing point is in the room's local space, which matches her own local position only
    // because she was put under the room above.
    const Vec2 landing = room->WorldToLocal(FindNearPos(object().Position()));
    move_Tween.Kill();
    MyExtension::SetLocalPosZ(this, landing.y);
    // Depth equals height here too: a landing at (2, -3) gets z -3. Her next act waits for the end
    // of the drop, so that she does not walk off in mid-air.
    HitSth::DropAnim_Nomal(this, Vec3(landing, landing.y), {}, {this, [this] { GetNextAct(); }});
    RotateTo(0, 0.5f);
}

} // namespace dewdrop
