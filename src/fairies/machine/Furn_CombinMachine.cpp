/*
 * Watches two stands and decides what the fairies on them can make. Each landing leads to a hint
 * for a single fairy, or to a refusal or an egg for a pair. Both outcomes run as routines, and
 * refusal and isCreatingEgg keep a second landing from starting another. An accepted pair works
 * for three seconds with input locked, then FairyRoom saves and reveals the egg, and its callback
 * clears the stands and unlocks input.
 */
#include "fairies/machine/Furn_CombinMachine.h"

#include "fairies/bubbles/CombinHintBubble.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/FairyRoom.h"
#include "fairies/pet/Fairy.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/render/ColorTween.h"
#include "platform/render/SpriteRenderer.h"
#include "play/holders/Vessel.h"
#include "play/touch/InputLock.h"

namespace dewdrop {
namespace {

constexpr float kRestScale = 0.98f;
constexpr float kPressedScale = 1.1f;
constexpr float kRefusalSeconds = 2;
constexpr float kWorkSeconds = 3;

constexpr std::string_view kFairyPlaced = "合成放人的次数";
constexpr std::string_view kMachineUsed = "和furn_combinMachine互动的人数";
constexpr std::string_view kPairRefused = "合成失败的次数";
constexpr std::string_view kPairAccepted = "合成成功的次数";

Ref<Fairy> FairyOn(const Vessel& stand)
{
    // Only the first item counts, and the result is also null when that item is not a fairy.
    const std::vector<Ref<Goods>> items = stand.childGoodss();
    return items.empty() ? nullptr : items.front().As<Fairy>();
}

void PlayAt(const Component& machine, SoundType sound)
{
    AudioManager::Instance().PlaySound_3D(sound, machine.object().Position());
}

} // namespace

DEW_REGISTER(Furn_CombinMachine)

void Furn_CombinMachine::Begin()
{
    Base::Begin();
    lFairyVessel = SetUpStand("lStand", false);
    rFairyVessel = SetUpStand("rStand", true);
    errorSR = FindHelper::FindChild<SpriteRenderer>(this, "error");
    creatEggEff = Find("creatEggEff");
    hintBubble = FindHelper::FindChild<HintBubble_combin>(this, "hintBubble");
    Breathe(Random::Range(0.f, 1.f));
}

Ref<Vessel> Furn_CombinMachine::SetUpStand(std::string_view name, bool looksLeft)
{
    const Ref<Vessel> stand = FindHelper::FindChild<Vessel>(this, name);
    // Turning her happens as soon as she is added; the decision waits for onChildAddedFin.
    stand->onChildAdded.Add(this, [looksLeft](Ref<Goods> goods) {
        if (const Ref<Fairy> fairy = goods.As<Fairy>())
            fairy->SetLookAt(looksLeft);
    });
    stand->onChildAddedFin.Add(this, &Furn_CombinMachine::OnChildAddFin);
    stand->onChildRemoved.Add(this, &Furn_CombinMachine::OnChildRemoved);
    return stand;
}

std::vector<Ref<Fairy>> Furn_CombinMachine::Fairies() const
{
    std::vector fairies{FairyOn(*lFairyVessel), FairyOn(*rFairyVessel)};
    // Empty stands are dropped, so the size of the result is the number of fairies present.
    std::erase(fairies, nullptr);
    return fairies;
}

void Furn_CombinMachine::MouseDown()
{
    Base::MouseDown();
    // Only an empty machine reacts to the press. With a fairy on a stand it rests at full size,
    // where OnChildAddFin put it.
    if (Fairies().empty())
        ScaleTo(kPressedScale, 0.2f).SetEase(Ease::OutBack);
}

void Furn_CombinMachine::MouseUp()
{
    Base::MouseUp();
    if (Fairies().empty())
        Breathe();
}

FairyType Furn_CombinMachine::DecideCanCombin(Ref<Fairy> fairy1, Ref<Fairy> fairy2)
{
    // An empty stand becomes none, which NewChildOf takes as any partner. One fairy therefore
    // finds the first unowned type that has her as a parent.
    return FairyFamily::NewChildOf(fairy1 ? fairy1->fairyType : FairyType::none,
                                   fairy2 ? fairy2->fairyType : FairyType::none);
}

FairyType Furn_CombinMachine::Outcome() const
{
    return DecideCanCombin(FairyOn(*lFairyVessel), FairyOn(*rFairyVessel));
}

void Furn_CombinMachine::OnChildAddFin(Ref<Goods> /*goods*/)
{
    // Also ends the breathing, since ScaleTo kills the tween that was running.
    ScaleTo(1, 0.2f).SetEase(Ease::OutBack);
    // Of two fairies dropped together, the first to land has decided for both.
    if (isCreatingEgg || refusal)
        return;
    MyFlurry::LogEvent(kFairyPlaced);
    MyFlurry::LogEvent(kMachineUsed);

    const FairyType result = Outcome();
    // One fairy on two stands gives 1 < 2, hence a hint. For a full pair, none means that no
    // unowned child has this formula, so parents whose only child is owned are refused too.
    if (Fairies().size() < Stands().size())
        ShowFormula(result);
    else if (result == FairyType::none)
        refusal = RoutineUtils::StartRoutine_z(Refuse());
    else
        Accept(result);
}

void Furn_CombinMachine::OnChildRemoved(Ref<Goods> /*goods*/)
{
    if (Fairies().empty())
        Breathe();
    errorSR->SetActive(false);
    // Worked out afresh for whoever is left: the remaining fairy gets her own hint, and an empty
    // machine hides it.
    ShowFormula(Outcome());
    for (const Ref<Fairy>& fairy : Fairies())
        fairy->PlayAnimation("moren", true);
}

void Furn_CombinMachine::ShowFormula(FairyType result)
{
    if (result == FairyType::none)
        hintBubble->HideHint();
    else
        hintBubble->WhenHidden({this, [this, result] { hintBubble->ShowHint(result, 0); }});
}

Routine Furn_CombinMachine::Refuse()
{
    MyFlurry::LogEvent(kPairRefused);
    PlayAt(*this, SoundType::canNotCombin);
    errorSR->SetActive(true);
    errorSR->color.a = 0;
    errorFadeTween.Kill();
    // The sign takes 0.2 seconds to appear and then pulses for 6 x 0.1. An even number of yoyo
    // legs ends at full alpha, so it stays lit until OnChildRemoved hides it.
    errorFadeTween = Tween::Sequence(this)
                         .Append(ColorTween::Fade(errorSR, 1, 0.2f))
                         .Append(ColorTween::Fade(errorSR, 0.8f, 0.1f)
                                     .SetEase(Ease::InOutSine)
                                     .SetLoops(6, LoopType::Yoyo));
    for (const Ref<Fairy>& fairy : Fairies())
        fairy->PlayAnimation("nanguo", true);

    // Nobody can join or leave during the two seconds, so the pair that was refused is the pair
    // that is put out.
    SetStandsOpen(false);
    co_await Seconds(kRefusalSeconds);
    // Has to come before the fairies are put out: SetStandsOpen finds them through the stands, and
    // would otherwise leave them undraggable.
    SetStandsOpen(true);
    std::ranges::for_each(Stands(), RemoveChildFairy);
}

void Furn_CombinMachine::SetStandsOpen(bool open)
{
    for (const Ref<Vessel>& stand : Stands())
        stand->SetVesselCanUse(open);
    for (const Ref<Fairy>& fairy : Fairies())
        fairy->SetCanDrag(open);
}

void Furn_CombinMachine::Accept(FairyType result)
{
    MyFlurry::LogEvent(kPairAccepted);
    PlayAt(*this, SoundType::canCombin);
    // The hatching time runs from this moment, so the machine's three seconds of work already
    // count towards it.
    const OwnedFairyDetail egg = FairyFamily::NewEgg(result);
    RoutineUtils::StartRoutine_z(CreatEgg(egg));
    for (const Ref<Fairy>& fairy : Fairies())
        fairy->PlayAnimation(Fairy::GetAnimName_Happy(true), true);
    MyEvent::Instance().onFairyInPositionReadyCreatEgg(egg);
}

// The egg is taken by value because the routine outlives Accept, whose local is gone after the
// first wait.
Routine Furn_CombinMachine::CreatEgg(OwnedFairyDetail egg)
{
    isCreatingEgg = true;
    PlayAt(*this, SoundType::combinSucceed);
    // Each path out must unlock exactly once: the early return below does it itself, the other
    // leaves it to OnFullCover.
    LockInput();
    hintBubble->HideHint();
    creatEggEff->SetActive(true);
    co_await Seconds(kWorkSeconds);

    // Cleared before the check, so the machine accepts pairs again whichever way this ends.
    isCreatingEgg = false;
    // Left behind the loading overlay, the room could not show the egg, and every touch would stay
    // locked. The pair has been taken off the stands by the switch, and can try again.
    if (!IsLive() || DontDestory::Instance().IsSwitching()) {
        creatEggEff->SetActive(false);
        UnlockInput();
        co_return;
    }
    // Until this call nothing has been saved, so giving up above leaves no trace of the egg in the
    // record.
    GetInParent<FairyRoom>()->CombinMachineCreatEgg(egg, {this, &Furn_CombinMachine::OnFullCover});
}

void Furn_CombinMachine::OnFullCover()
{
    // Runs while the backdrop hides the room, so the effect and the pair vanish unseen.
    creatEggEff->SetActive(false);
    std::ranges::for_each(Stands(), RemoveChildFairy);
    UnlockInput();
}

/// The fairy remembers her stand, so that the drop does not lead straight back onto it.
void Furn_CombinMachine::RemoveChildFairy(Ref<Vessel> stand)
{
    if (const Ref<Fairy> fairy = FairyOn(*stand)) {
        fairy->OutVessel(false);
        fairy->HitVessel();
    }
}

Tween Furn_CombinMachine::ScaleTo(float scale, float seconds)
{
    // One handle holds the current scale tween, so pressing, landing and breathing replace one
    // another instead of pulling at the same scale.
    scaleTween.Kill();
    return scaleTween = Tween::Scale(this, scale, seconds);
}

void Furn_CombinMachine::Breathe(float phase)
{
    // Shrinks to 0.98 first, so that the endless loop has a fixed lower end. The phase then skips
    // into its one-second leg: 0.5 starts halfway up.
    ScaleTo(kRestScale, 0.1f).OnComplete(this, [this, phase] {
        ScaleTo(1, 1).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo).Goto(phase);
    });
}

} // namespace dewdrop
