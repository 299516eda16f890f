/*
 * Carries a character through a touch and through its stay in a holder. A press lifts it or, on
 * the shelf, leaves it in its slot; there an upward drag must first set canMove before
 * PullFromShelf takes it out of the row. On release it returns to its slot, goes back into the
 * shelf, or joins the active scene, where HitVessel settles it. These steps share isInMiniPlay,
 * which chooses between sizes. Prepare has to run before Begin, which wires the parts that Prepare
 * found.
 */
#include "play/characters/Character.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyConst.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/ScenePlayItem.h"
#include "foundation/tools/MyHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ScrollView.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/characters/BanShi.h"
#include "play/clothes/SetClothes.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

namespace {

constexpr float kResizeSeconds = 0.1f;
constexpr float kStraightenSeconds = 0.2f;
/// How far up a finger must go to take a character off the shelf.
constexpr float kPullDistance = 1;
constexpr float kMiniScale = 0.5f;

/// The holders of the miniature play sets are told by their kinds, which are listed together.
bool IsMiniHolder(Ref<Vessel> holder)
{
    // The test rests on the order of the enum: a kind listed from ground_mini to cup_mini counts
    // as miniature. A null holder gives false.
    return holder && holder->Mytitle >= _MyTitleEnum::ground_mini &&
           holder->Mytitle <= _MyTitleEnum::cup_mini;
}

} // namespace

DEW_REGISTER(Character)

Character::Character()
{
    using enum _MyTitleEnum;
    hitTitles = {ground,      groundVessel,      rock,      chair,      justCharacter,     door,
                 ground_mini, groundVessel_mini, rock_mini, chair_mini, justCharacter_mini};
    // These two values match the shelf state that PutInBanShi sets and LeaveShelf reverses.
    ignoreUI = true;
    canMove = false;
}

void Character::Prepare()
{
    charaVessels = object().GetAllInChildren<CharaVessel>();
    partsByKind = CharaVessel::ByKind(charaVessels);
    setClothes = Get<SetClothes>();
    lArm_Hand = Find("LArm")->Get<CharaHandVessel>();
    rArm_Hand = Find("RArm")->Get<CharaHandVessel>();
    LLeg_Tf = Find("LLeg");
    RLeg_Tf = Find("RLeg");
    skanimFace = Find("Head")->GetInChildren<SkeletonAnimation>();
    banshiChair = Find("Sit_Banshi");

    MyEvent& events = MyEvent::Instance();
    events.startLoadingScene.Add(this, &Character::DropDown_Force);
    events.LoadSceneDone.Add(this, &Character::EnterRoom);
    // PutBackBan leaves a record of the place before it shelves the character, and EnterRoom looks
    // that record up when a scene has loaded. A character already on the shelf has no place to
    // record.
    events.GetMyData.Add(this, [this] {
        if (!IsOnShelf())
            PutBackBan();
    });
}

void Character::Begin()
{
    Base::Begin();
    // FitScroll reckons the row from endPos, so the slot has to start as the place where the
    // character stands.
    endPos = object().LocalPosition();
    WireClothes();
    WireHolders();
    ChangeFace(CharacterFace::moren);
}

void Character::WireClothes()
{
    setClothes->undressClothes = {setClothes.get(), &SetClothes::ClearParts};
    setClothes->changeClothes = {this, [this](const std::string& outfit) {
                                     setClothes->ShowParts(outfit);
                                     ShowChangeEffect();
                                 }};
}

void Character::ShowChangeEffect()
{
    ObjectPool::Instance().CreateObject(MyGlobal::ChangeClothes_Effect(), object().Position(),
                                        this);
}

void Character::WireHolders()
{
    onInVessel.Add(this, &Character::EnteredHolder);
    onOutVessel.Add(this, [this](Ref<Vessel> holder) {
        if (IsMiniHolder(holder))
            SetMiniPlayParts(true);
    });
    for (const Ref<CharaVessel>& part : charaVessels) {
        // On the shelf, a finger that scrolls the row must not pluck things off the characters.
        part->onChildAdded.Add(this, [this](Ref<Goods> item) {
            if (!IsOnShelf())
                return;
            item->SetCanDrag(false);
            BanShi::Instance().CloseBanshi_Coro();
        });
        // Dragging is given back wherever the character is, so that an item locked on the shelf
        // does not stay locked once it has been taken off.
        part->onChildRemoved.Add(this, [](Ref<Goods> item) { item->SetCanDrag(true); });
    }
}

bool Character::IsHitUI() const
{
    return IsOnShelf() ? DontDestory::IsPointerHitUI(touchPos, ObjectOf(BanShi::Instance()))
                       : Base::IsHitUI();
}

void Character::MouseDown()
{
    KillTweens();
    ScaleTo(isInMiniPlay ? startScale : Vec2(MyConst::dragScale), kResizeSeconds);
    RotateTo(0, kStraightenSeconds);
    ResetLimbsRotate();

    if (IsOnShelf()) {
        MyFlurry::LogEvent(Name() + "_板式人物点击"); // touched on the shelf
        BanShi::Instance().CloseBanshi_Coro();
        BanShi::Instance().BanScrollRect()->SetEnabled(true);
        // The touch may have stopped it on the way to its slot.
        object().SetLocalPosition(endPos);
    } else if (canMove) {
        object().SetParent(MyGlobal::Instance().ondragParent);
        object().SetPosition(Vec3(Vec2(object().Position()), MyGlobal::ondragZPos));
        SetEdgeScroll(true);
    }
    // Taken after the moves above, so that a jump back to the slot is not read as a swing by the
    // first drag step.
    last_V3 = object().Position();
    if (canMove || IsOnShelf()) {
        SetThisSortingOrder(MyConst::DragAddSorting);
        ChangeFace(CharacterFace::xiao);
    }
}

void Character::OnTouchDrag()
{
    // The pull is tested before the distance, so the call that reaches kPullDistance sets canMove
    // and the next one leaves the shelf. With a start at y -3, a finger at -2.4 has risen 0.6 and
    // nothing happens; at -1.9 it has risen 1.1, and the following call pulls.
    if (IsOnShelf() && canMove)
        PullFromShelf();
    else if (IsOnShelf())
        canMove = touchPos_W.y - startTouchPos_W.y >= kPullDistance;

    const Vec2 position = object().Position();
    if (canMove) {
        SwingLimbs(position - last_V3);
        if (!IsOnShelf())
            DecInMiniPlay();
    }
    last_V3 = position;
}

void Character::PullFromShelf()
{
    AudioManager& audio = AudioManager::Instance();
    // The earlier voice is stopped first, so that repeated pulls do not pile up sounds. A name
    // that matches no SoundType falls back to none.
    audio.StopSound(audioId);
    audioId = audio.PlaySound(ParseEnum<SoundType>(ToLower(Name())).value_or(SoundType::none));

    // LeaveShelf calls KillTweens, so the tween to the carrying size has to start after it.
    LeaveShelf(MyGlobal::Instance().ondragParent);
    ResetLimbsRotate();
    // The row stays still while the character is carried off; MouseUp turns scrolling on again
    // once no finger is left.
    BanShi::Instance().BanScrollRect()->SetEnabled(false);
    object().SetPosition(Vec3(Vec2(object().Position()), MyGlobal::ondragZPos));
    ScaleTo(Vec2(MyConst::dragScale), kResizeSeconds);
}

void Character::MouseUp()
{
    BanShi& shelf = BanShi::Instance();
    KillTweens();
    ResetLimbsRotate();
    if (TouchFrame::Instance().fingerCount <= 0)
        shelf.BanScrollRect()->SetEnabled(true);
    if (canMove || IsOnShelf()) {
        SetThisSortingOrder(0);
        // In a miniature set the size is left to the drop: EnteredHolder halves it for a miniature
        // holder, and DropInGroundLine returns it to startScale.
        if (!isInMiniPlay)
            ScaleTo(Vec2(1), kResizeSeconds);
        ChangeFace(CharacterFace::moren);
    }

    if (IsOnShelf()) {
        // The last drag call may have set canMove with no pull after it. Left set, it would let
        // the next touch take the character out without an upward drag.
        canMove = false;
        object().SetLocalPosition(endPos);
    } else if (canMove && Bounds().Overlaps(shelf.BanBoxColl2D()->Bounds())) {
        shelf.CloseBanshi_Coro();
        PutInBanShi();
    } else if (canMove) {
        object().SetParent(MyGlobal::Instance().ActiveScene_Tf());
        HitVessel();
    }
}

void Character::DropInGroundLine(Vec2 rayOrigin)
{
    ScaleTo(startScale, kResizeSeconds);
    Base::DropInGroundLine(rayOrigin);
}

void Character::DropDown_Force()
{
    TouchFrame::Instance().RemoveTouchItem_Up(this);
}

void Character::DecInMiniPlay()
{
    // Cleared first, so that with no room or no play areas the flag ends false and the scale is
    // left alone. Otherwise, a dragScale of 1.2 would give 0.6 inside an area and 1.2 outside.
    isInMiniPlay = false;
    const Ref<ScenePlayItem> room = ScenePlayItem::Instance();
    if (!room || room->miniPlayRange.empty())
        return;
    isInMiniPlay = std::ranges::any_of(room->miniPlayRange, [this](const std::vector<Vec2>& area) {
        return MyHelper::IsInPolygon(Vec2(object().Position()), area);
    });
    object().SetLocalScale(MyConst::dragScale * (isInMiniPlay ? kMiniScale : 1));
}

void Character::EnteredHolder(Ref<Vessel> holder)
{
    if (IsMiniHolder(holder)) {
        isInMiniPlay = true;
        // The parts come back on through onOutVessel, when the character leaves the miniature
        // holder.
        SetMiniPlayParts(false);
    }
    ScaleTo(startScale * (IsMiniHolder(holder) ? kMiniScale : 1), kResizeSeconds);
}

void Character::SetMiniPlayParts(bool on)
{
    using enum _MyTitleEnum;
    for (const Ref<CharaVessel>& part : charaVessels) {
        // The mouth and the wings are passed over both ways, so they keep their state in a
        // miniature set.
        if (part->Mytitle != character_Mouth && part->Mytitle != characters_Wing)
            part->SetVesselCanUse(on);
    }
}

void Character::SetBodyVesselCanUse(bool canUse) const
{
    // This switch is separate from the one that SetMiniPlayParts uses. PutBackBan records it part
    // by part before turning it on for the shelf.
    for (const Ref<CharaVessel>& part : charaVessels)
        part->canHitVessel = canUse;
}

void Character::SetChildCanDrag(bool canDrag)
{
    for (const Ref<TouchItem>& carried : object().GetAllInChildren<TouchItem>()) {
        // The search may return the character itself, whose own dragging must not change with that
        // of its things.
        if (carried != this)
            carried->SetCanDrag(canDrag);
    }
}

} // namespace dewdrop
