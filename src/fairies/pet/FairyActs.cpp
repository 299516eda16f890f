/*
 * Chooses what a fairy does next, starts it, and clears it away again. GetNextAct takes or rolls a
 * purpose, StartPurpose tries to begin it and falls back on a stroll, and what she then does
 * usually ends by asking GetNextAct once more. StopPurposeAndNav is the shared reset that wishes,
 * meals, talks and furniture pass through when they end, and StartOver is that reset plus a fresh
 * choice. lastPurposeType carries the previous choice into the next one, while purposeType tells
 * other fairies and her holder what she is doing now.
 */
#include "fairies/bubbles/HintBubble.h"
#include "fairies/pet/Fairy.h"
#include "fairies/pet/FairyBodyVessel.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/furniture/InterFurniture.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/navigation/NavAgent.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "play/touch/MyCollButton.h"

#include <array>

namespace dewdrop {
namespace {

using enum FairyPurposeType;

constexpr float kLeastWalkToFurniture = 5;
// More than the talking reach of 2.8 across, so two fairies are not yet within talking distance
// when one picks the other.
constexpr float kLeastWalkToPartner = 3;
constexpr float kWishSeconds = 10;
constexpr int kWishCoins = 5;
constexpr std::array<std::string_view, 3> kPoses{"kaixin1", "moren2", "moren3"};

constexpr float kChewSoundDelay = 0.5f;
constexpr float kGrabFoodSeconds = 0.1f;
constexpr float kNibbleSeconds = 1.5f;
constexpr float kCrumbScale = 0.1f;

constexpr std::string_view kFoodWished = "出要食物需求的次数";
constexpr std::string_view kFoodWishMet = "满足要食物需求的次数";
constexpr std::string_view kGameWished = "出玩游戏需求的次数";
constexpr std::string_view kGameWishMet = "满足玩游戏需求的次数";

/// The food shrinks to a crumb in the fairy's hand. A piece of the room's own comes back later.
void Nibble(Ref<Goods> food, Ref<Object> hand)
{
    food->SetCanDrag(false);
    food->KillTweens();
    food->object().SetParent(hand);
    food->LocalMoveTo(Vec3(0), kGrabFoodSeconds);
    // Scaled to 1 in 0.1 s while it slides to the hand, and only then down to 0.1 over 1.5 s, so
    // the food is finished after 1.6 s.
    food->ScaleTo(Vec2(1), kGrabFoodSeconds).OnComplete(food, [food] {
        food->ScaleTo(Vec2(kCrumbScale), kNibbleSeconds)
            .SetEase(Ease::Linear)
            .OnComplete(food, [food] {
                if (food->canRebuild)
                    food->RebuildAndInVessel();
                else
                    food->SetActive(false);
            });
    });
}

} // namespace

bool Fairy::CanDo(FairyPurposeType purpose) const
{
    return std::ranges::count(canDoAct, purpose) > 0;
}

void Fairy::CanDoAct_Add(FairyPurposeType purpose)
{
    if (!CanDo(purpose))
        canDoAct.push_back(purpose);
}

void Fairy::GetNextAct(FairyPurposeType wanted)
{
    if (!IsLive() || IsHeld() || parentVessel || meal)
        return;
    if (wanted == none)
        wanted = PurposeByChance(Random::Range(0.f, 1.f), lastPurposeType, canDoAct);
    // A purpose missing from canDoAct is recorded but not started. walkAround is the exception,
    // since the walk below tests purposeType and not whether it was listed.
    purposeType = CanDo(wanted) ? StartPurpose(wanted) : wanted;

    const Ref<CombinRoomBase> room = CombinRoomBase::Current();
    if (purposeType == walkAround && CanDo(makePos) && room)
        StartNav(room->RandomNavPos(), {this, [this] { GetNextAct(); }});
    // Written after the choice, because PurposeByChance and MayWishAfter need the purpose before
    // this one. A refused wish is remembered as walkAround, so the next one may be shown.
    lastPurposeType = purposeType;
}

/// Gives the purpose that came of it, which is a stroll when nothing better is possible.
FairyPurposeType Fairy::StartPurpose(FairyPurposeType purpose)
{
    switch (purpose) {
    case none:
    case walkAround: canBeTalk = true; break;
    case furnPlay:
        canBeTalk = true;
        if (const Ref<InterFurniture> furniture = ChooseFurniture()) {
            StartNav(furniture);
            return purpose;
        }
        break;
    case eat:
    case miniGame:
        canBeTalk = false;
        if (MayWishAfter(lastPurposeType)) {
            WanderSth(purpose == eat ? FairyBubbleType::food : FairyBubbleType::miniGame);
            return purpose;
        }
        break;
    case talkWithFairy:
        if (const Ref<Fairy> partner = ChooseTalkPartner()) {
            StartNav(partner);
            return purpose;
        }
        break;
    case makePos:
        canBeTalk = true;
        PlayThenChoose(Random::Pick(kPoses));
        return purpose;
    }
    return walkAround;
}

Ref<InterFurniture> Fairy::ChooseFurniture() const
{
    std::vector<Ref<InterFurniture>> choices = MyGlobal::Instance().nowActiveFurnitures;
    for (const Ref<Fairy>& fairy : CombinRoomBase::FairiesHere())
        std::erase(choices, fairy->tarFurniture);
    std::erase_if(choices, [this](const Ref<InterFurniture>& piece) {
        return !piece || !piece->canUseVessel ||
               Distance(piece->enterPoint->Position(), object().Position()) <=
                   kLeastWalkToFurniture;
    });
    return Random::Pick(choices);
}

Ref<Fairy> Fairy::ChooseTalkPartner() const
{
    std::vector<Ref<Fairy>> choices = CombinRoomBase::FairiesHere();
    std::erase_if(choices, [this](const Ref<Fairy>& other) {
        // Leaves out whoever is idle, eating, held, in a holder or already bound to furniture or a
        // talk. Only the distance across counts, so one straight above or below her is too near at
        // any height.
        return other == this || !other->canBeTalk || other->purposeType == none ||
               other->tarFurniture || other->tarTalkFairy || other->parentVessel ||
               other->IsHeld() ||
               std::abs(other->object().Position().x - object().Position().x) <=
                   kLeastWalkToPartner;
    });
    return Random::Pick(choices);
}

void Fairy::StopPurposeAndNav()
{
    // Cleared before the partner is told. Her StartOver runs this same method and would call back
    // here, but finds none and stops; for the same reason she cannot pick this fairy as her next
    // partner.
    purposeType = none;
    tarFurniture = {};
    doActRoutine.Stop();
    std::exchange(meal, {}).Stop();
    skAnim->SetAnimation(0, "moren", true);

    const Ref<Fairy> partner = std::exchange(tarTalkFairy, {});
    if (partner && partner->purposeType != none)
        partner->StartOver();

    SetCanDrag(true);
    btn->SetEnabled(false);
    hintBubble->HideHint();
    hintType = FairyBubbleType::none;
    canBeTalk = true;
    bodyVessel->SetVesselCanUse(true);

    onNavFin = {};
    StopNav();
    SortByDepth();
}

void Fairy::StartOver()
{
    StopPurposeAndNav();
    GetNextAct();
}

/// She idles afterwards in case she is in no position to choose.
void Fairy::PlayThenChoose(std::string_view animation)
{
    PlayAnimation(animation, false)->onComplete.Add(this, [this] {
        PlayAnimation("moren", true);
        GetNextAct();
    });
}

void Fairy::OutInterFurniture()
{
    StopPurposeAndNav();
    PlayThenChoose(GetAnimName_Happy(true));
}

void Fairy::OnEnterInterFurn(Ref<Fairy> fairy, Ref<InterFurniture> furniture)
{
    // An enabled agent means she is still on her way; once she is on the piece, another fairy's
    // entry is no reason to leave.
    if (fairy != this && furniture == tarFurniture && agent->Enabled())
        StartOver();
}

/// Shows a wish, and gives it up after a while.
void Fairy::WanderSth(FairyBubbleType wish)
{
    const bool forGame = wish == FairyBubbleType::miniGame;
    MyFlurry::LogEvent(forGame ? kGameWished : kFoodWished);
    hintType = wish;
    btn->SetEnabled(forGame);
    hintBubble->ShowWish(wish);
    PlayAnimation(GetAnimName_Moren(), true);
    doActRoutine = RoutineUtils::ThisDelayCall(this, kWishSeconds, [this] { StartOver(); });
}

void Fairy::OnClick()
{
    // Pays once per wish: StartOver below resets hintType, so a second click falls out here.
    if (hintType != FairyBubbleType::miniGame)
        return;
    MyFlurry::LogEvent(kGameWishMet);
    GameUI::Instance().coinPanel->GetCoinEff(kWishCoins);
    GameUI::Instance().ShowUI(UIPanelEnum::UI_SeleMiniGame);
    StartOver();
}

void Fairy::EatFood(Ref<Goods> food)
{
    // Looked at before the reset below, which wipes hintType. Food she did not wish for is eaten
    // all the same, without coins.
    if (hintType == FairyBubbleType::food) {
        MyFlurry::LogEvent(kFoodWishMet);
        GameUI::Instance().coinPanel->GetCoinEff(kWishCoins, food->object().Position());
    }
    AudioManager::Instance().PlaySound_3D(SoundType::eatFood, object().Position(), kChewSoundDelay,
                                          false);
    StopPurposeAndNav();
    // These follow the reset because it opens her body to food and lets her be dragged; called
    // earlier, both bans would be lifted at once.
    bodyVessel->SetVesselCanUse(false);
    SetCanDrag(false);
    Nibble(food, holdFoodPar);
    meal = StartRoutine(Eat());
}

/// Timed, and not tied to the animation's end, which the machine may cut short.
Routine Fairy::Eat()
{
    co_await Seconds(PlayAnimation("chi3", false)->Duration());
    // Gives back dragging and feeding and empties meal, without which the choice after the happy
    // animation would be refused.
    StopPurposeAndNav();
    PlayThenChoose(GetAnimName_Happy(true));
}

} // namespace dewdrop
