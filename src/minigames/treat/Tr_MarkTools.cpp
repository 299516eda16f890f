/*
 * Gives each mark tool its own test of reach and its own treatment, on top of the shared dragging
 * in Tr_MarkTool. Two of them wear a mark away a little in each frame of contact. The other two
 * start a routine at the first contact, which settles the tool on the mark, plays the treatment
 * out and then calls Finish. Either way a mark ends in Finish, which decides whether the tool may
 * be dragged again or leaves.
 */
#include "minigames/treat/Tr_MarkTools.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/ColorTween.h"
#include "platform/render/SpriteRenderer.h"

namespace dewdrop {

namespace {

constexpr float kRubbingTilt = 40;
constexpr float kRestingTilt = 20;
constexpr float kRubSeconds = 1;
constexpr float kRinseSeconds = 2;

constexpr Vec3 kOnBump(0, 0.56f, 0);
constexpr float kCoolSeconds = 2;

// In the space of a bandage, which is turned and scaled to fit the limb.
constexpr Vec3 kRollStart(-0.63f, -3.39f, 0);
constexpr Vec3 kRollEnd(0.79f, 4.81f, 0);
constexpr Vec3 kMaskEnd(4.48f, 11.75f, 0);
constexpr float kWrapSeconds = 2;
constexpr float kAdmireSeconds = 0.5f;

} // namespace

DEW_REGISTER(Tr_HitFade)
DEW_REGISTER(Tr_DragPotion)
DEW_REGISTER(Tr_IceBag)
DEW_REGISTER(Tr_Gauze)

void Tr_HitFade::TouchDown()
{
    Base::TouchDown();
    Tilt(kRubbingTilt);
}

void Tr_HitFade::TouchUp()
{
    Base::TouchUp();
    Tilt(kRestingTilt);
}

bool Tr_HitFade::Reaches(const SpriteRenderer& mark) const
{
    return mark.Bounds().Contains(tipTf()->Position());
}

void Tr_HitFade::Treat(Ref<SpriteRenderer> mark)
{
    // Shows that the tip is in the right place, before the fading can be seen.
    if (const Ref<ParticleSystem> sparks = tipTf()->Get<ParticleSystem>())
        sparks->Emit(1);
    // The mark keeps its alpha when the tip slips off, so broken contact adds up to the same
    // second.
    WearAway(mark, kRubSeconds);
}

Ref<ParticleSystem> Tr_DragPotion::ps() const
{
    return Find("ps")->Get<ParticleSystem>();
}

void Tr_DragPotion::TouchDown()
{
    Base::TouchDown();
    Tilt(dragRotateZ);
    ps()->Play();
}

void Tr_DragPotion::TouchUp()
{
    Base::TouchUp();
    Tilt(0);
    ps()->Stop();
}

bool Tr_DragPotion::Reaches(const SpriteRenderer& mark) const
{
    // Any overlap of the two bounds is enough, so the stream need not cover the middle of the
    // mark.
    return mark.Bounds().Overlaps(Find("hitColl")->Get<Collider>()->Bounds());
}

void Tr_DragPotion::Treat(Ref<SpriteRenderer> mark)
{
    WearAway(mark, kRinseSeconds);
}

bool Tr_IceBag::Reaches(const SpriteRenderer& mark) const
{
    // The test runs the other way round here: the bag has to cover the position of the bump, not
    // merely touch its edge.
    return this_Coll2D()->Bounds().Contains(mark.object().Position());
}

Routine Tr_IceBag::Cool(Ref<SpriteRenderer> bump)
{
    // Settling takes the bag from the finger, so the drag that started this routine does not start
    // it again. Finish gives the bag back if bumps remain.
    co_await SettleOn(bump, kOnBump);
    AudioManager::Instance().PlaySound(SoundType::changeWeather);
    co_await ColorTween::Fade(bump, 0, kCoolSeconds);
    game->Celebrate(bump->object().Position());
    Finish(bump);
}

bool Tr_Gauze::Reaches(const SpriteRenderer& mark) const
{
    return mark.Bounds().Contains(object().Position());
}

Routine Tr_Gauze::Wrap(Ref<SpriteRenderer> bandage)
{
    co_await SettleOn(bandage, kRollStart);
    AudioManager::Instance().PlaySound(SoundType::toiletPaper);
    // Mask and roll start together and share one duration and a linear ease, so the uncovered edge
    // keeps pace with the roll. Change them as a pair. Waiting for the roll alone therefore covers
    // both.
    Tween::LocalMove(bandage->Find("mask"), kMaskEnd, kWrapSeconds).SetEase(Ease::Linear);
    co_await Tween::LocalMove(this, kRollEnd, kWrapSeconds).SetEase(Ease::Linear);
    Finish(bandage);
}

Routine Tr_Gauze::Leave()
{
    // The roll vanishes at once, and the wait leaves the finished bandage in view before the next
    // step.
    PutAway();
    co_await Seconds(kAdmireSeconds);
    game->NextStep(nextStepType);
}

} // namespace dewdrop
