/*
 * Moves `actPoint` along fixed local points while the fairy's animations change to match.
 * HowDoInVessel picks the starting point from where she was dropped, and has to do so before it
 * calls the base method. DoAction then travels on from that point, leg by leg. The legs share one
 * tween, which Rest kills if she is taken out sooner.
 */
#include "house/acts/CourseActs.h"

#include "fairies/pet/Fairy.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/tools/MyExtension.h"
#include "platform/navigation/NavAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "play/holders/WaterVessel.h"

namespace dewdrop {
namespace {

// The art of both pieces is drawn around these points, which are local to the piece.

const Vec3 kTopStep{1.36f, 4.58f, 0}, kSlideTop{-0.27f, 4.45f, 0};
const Vec3 kSlideBend{-1.37f, 2.21f, 0}, kSlideEnd{-3.58f, -0.33f, 0};
/// A fairy who enters this close to the foot of the steps climbs them.
constexpr float kStepsReach = 1;
constexpr float kClimbSeconds = 2, kSlideSeconds = 1.5f;

constexpr float kBoardStart = -1, kBoardEnd = 1.83f, kBoardHeight = 2.1f;
const Vec3 kPoolBottom{5.76f, -3.54f, 0};
constexpr float kFloatHeight = -1.1f;
/// Unlike the others, a height in the world.
constexpr float kWaterLine = -0.4f;
const Color kWaterTint{0.494f, 0.89f, 1, 1};
constexpr float kWaterBlend = 0.5f;
constexpr float kTakeOffDelay = 0.4f, kRiseSeconds = 2, kFloatSeconds = 3;

constexpr float kRaised = 1.1f;
constexpr float kPressSeconds = 0.2f, kReleaseSeconds = 0.1f;

} // namespace

DEW_REGISTER(CourseAct)
DEW_REGISTER(Furn_Slide)
DEW_REGISTER(Furn_DivingTower)

void CourseAct::Begin()
{
    Base::Begin();
    leftPoint = object().FindDeep("leftPoint");
}

void CourseAct::HowDoOutVessel(Ref<Goods> outGoods)
{
    SeeOut(outGoods, leftPoint, {this, [this] { SetVesselCanUse(true); }});
}

void CourseAct::Rest(Ref<Goods> /*outGoods*/)
{
    // A leg still running would go on moving `actPoint`, against the position that the next
    // HowDoInVessel gives it.
    actPointMoveTween.Kill();
}

void Furn_Slide::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos)
{
    // Measured in the world: dropped 0.6 from `enterPoint` she climbs, while at 1.4, or at exactly
    // 1, she starts on top and DoAction skips the steps.
    isDroppedIn = Distance(dropPos, enterPoint->Position()) >= kStepsReach;
    // Copying the local position brings the two points together only while both have the same
    // parent space.
    actPoint->SetLocalPosition(isDroppedIn ? kSlideTop : enterPoint->LocalPosition());
    Base::HowDoInVessel(inGoods, dropPos);
}

Routine Furn_Slide::DoAction(Ref<Fairy> fairy)
{
    if (!isDroppedIn) {
        fairy->PlayAnimation("zou", true);
        // The path begins wherever `actPoint` stands, here at the foot of the steps, and passes
        // the top step on its way to the slide.
        co_await Travel(Tween::LocalPath(actPoint, {kTopStep, kSlideTop}, kClimbSeconds))
            .SetEase(Ease::Linear);
    }
    co_await DoSlide(fairy);
}

Routine Furn_Slide::DoSlide(Ref<Fairy> fairy)
{
    fairy->PlayAnimation("huati", true);
    // One ease spans both stretches, so she hardly moves at first and is fastest at the end.
    co_await Travel(Tween::LocalPath(actPoint, {kSlideBend, kSlideEnd}, kSlideSeconds))
        .SetEase(Ease::InExpo);
}

void Furn_Slide::HowDoOutVessel(Ref<Goods> outGoods)
{
    PlaySound(SoundType::slideBoard);
    Base::HowDoOutVessel(outGoods);
}

void Furn_DivingTower::Begin()
{
    Base::Begin();
    towerTf = object().FindDeep("tower");
    anim = towerTf->GetInChildren<SkeletonAnimation>();
    waterDrop = towerTf->Find("Waterdrops")->Get<ParticleSystem>();
}

void Furn_DivingTower::HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos)
{
    // A drop at local x = -3 is held to -1 and one at 2.5 to 1.83, so that she starts on the board
    // and never past its end.
    const float x = Clamp(object().WorldToLocal(dropPos).x, kBoardStart, kBoardEnd);
    actPoint->SetLocalPosition(Vec3(x, kBoardHeight, 0));
    Base::HowDoInVessel(inGoods, dropPos);
}

Routine Furn_DivingTower::DoAction(Ref<Fairy> fairy)
{
    fairy->PlayAnimation("zou", true);
    // Keeps her pace the same wherever she starts: at speed 2, the 2.83 units from x = -1 take
    // about 1.4 seconds, and from 1.83 the walk takes none. The speed must not be zero.
    const float walkSeconds = (kBoardEnd - actPoint->LocalPosition().x) / fairy->Agent()->speed;
    co_await Travel(Tween::LocalMoveX(actPoint, kBoardEnd, walkSeconds)).SetEase(Ease::Linear);
    co_await Dive(fairy);
    co_await Surface(fairy);
}

Routine Furn_DivingTower::Dive(Ref<Fairy> fairy)
{
    AudioManager::Instance().PlaySound_3D(SoundType::divingTower, actPoint->Position(),
                                          kTakeOffDelay, false);
    anim->SetAnimation(0, kActAnimation, false);
    // The wait is for her jump and not for the board, so the drops and the water material come
    // when she has finished it.
    co_await Played(fairy->PlayAnimation("tiaoshui", false));
    waterDrop->Play();
    WaterVessel::SetWaterMat(fairy, kWaterTint, kWaterBlend, kWaterLine);
}

Routine Furn_DivingTower::Surface(Ref<Fairy> fairy)
{
    // Jumps to the bottom without a tween. From there only the height changes, from -3.54 to -1.1
    // in two seconds.
    actPoint->SetLocalPosition(kPoolBottom);
    fairy->PlayAnimation("moren", true);
    co_await Travel(Tween::LocalMoveY(actPoint, kFloatHeight, kRiseSeconds));
    fairy->PlayAnimation("fudong", true);
    co_await Seconds(kFloatSeconds);
}

void Furn_DivingTower::HowDoOutVessel(Ref<Goods> outGoods)
{
    MyExtension::SetPosZ(outGoods, leftPoint->Position().y);
    Base::HowDoOutVessel(outGoods);
}

void Furn_DivingTower::Rest(Ref<Goods> outGoods)
{
    Base::Rest(outGoods);
    anim->SetAnimation(0, kRestAnimation, true);
    // Runs even if she was taken off the board before Dive gave her the water material.
    WaterVessel::SetDefMat(outGoods);
}

Tween Furn_DivingTower::ScaleTower(float scale, float seconds)
{
    // One slot serves the breathing and the tower, so that a release also ends the press.
    scaleTween.Kill();
    // Returned so that the caller can still set an ease on the tween that the slot holds.
    return scaleTween = Tween::Scale(towerTf, scale, seconds);
}

void Furn_DivingTower::MouseDownScale()
{
    if (canUseVessel)
        ScaleTower(kRaised, kPressSeconds).SetEase(Ease::OutBack);
}

void Furn_DivingTower::MouseUpScale()
{
    if (canUseVessel)
        ScaleTower(1, kReleaseSeconds);
}

void Furn_DivingTower::ReadyPut(bool isEnter, float duration, Ease ease)
{
    ScaleTower(isEnter ? kRaised : 1, duration).SetEase(ease);
}

} // namespace dewdrop
