/*
 * Picks splinters up one at a time and lays them on the plate, then calls for the swab. A drag
 * that brings the tip close to a piece starts PickUp, which takes the tweezers from the finger
 * until the piece has been carried over. Unlike the mark tools, the tweezers stay under the hand
 * throughout, so the hand remains in view.
 */
#include "minigames/treat/Tr_Tweezer.h"

namespace dewdrop {

namespace {

constexpr float kHeldTilt = -20;
constexpr float kReach = 0.5f;
constexpr float kGripSeconds = 0.2f;
constexpr float kCarrySeconds = 1;
constexpr float kLaySeconds = 0.5f;

} // namespace

DEW_REGISTER(Tr_Tweezer)

void Tr_Tweezer::TouchDown()
{
    Base::TouchDown();
    Tilt(kHeldTilt);
}

void Tr_Tweezer::TouchUp()
{
    // During a pick-up the routine owns the tilt and levels the tweezers itself on arrival.
    if (!isPickingUp)
        Tilt(0);
}

void Tr_Tweezer::OnTouchDrag()
{
    const Vec2 tip = tipTf()->Position();
    const auto piece = std::ranges::find_if(hitTars, [tip](const Ref<Object>& target) {
        return Distance(tip, Vec2(target->Position())) < kReach;
    });
    if (piece != hitTars.end())
        StartRoutine(PickUp(*piece));
}

Routine Tr_Tweezer::PickUp(Ref<Object> piece)
{
    isPickingUp = true;
    LetGo();
    // Struck off at the grip, not at the plate, so the hint stops ringing a piece that is on its
    // way.
    std::erase(hitTars, piece);
    piece->SetParent(object());
    AudioManager::Instance().PlaySound(SoundType::doHarvest);
    // Piece and tip are both children of the tweezers by now, so the tip's local position fits the
    // piece.
    co_await Tween::LocalMove(piece, tipTf()->LocalPosition(), kGripSeconds);
    co_await Tween::LocalMove(this, tweenerEndPoint->LocalPosition(), kCarrySeconds)
        .SetEase(Ease::OutSine);

    isPickingUp = false;
    Tilt(0);
    const Ref<Object> place = FindEmptyEndPoint();
    // Parenting fills the place at once, so the next search passes over it. With no place free,
    // the piece goes to the hand itself.
    piece->SetParent(place ? place : defPar);
    const Tween laying = Tween::LocalMove(piece, Vec3(0), kLaySeconds).SetEase(Ease::InSine);
    // While pieces remain, the tweezers are free before this one has come to rest. Only after the
    // last does the game wait for the laying.
    SetCanDrag(!hitTars.empty());
    if (hitTars.empty()) {
        co_await laying;
        game->NextStep(TreatArmLegCtrl::TreatToolType::swab);
    }
}

Ref<Object> Tr_Tweezer::FindEmptyEndPoint() const
{
    const auto empty = std::ranges::find_if(
        endPoints, [](const Ref<Object>& place) { return place->ChildCount() == 0; });
    return empty == endPoints.end() ? nullptr : *empty;
}

std::vector<Vec2> Tr_Tweezer::Goals() const
{
    std::vector<Vec2> goals;
    for (const Ref<Object>& piece : hitTars)
        goals.emplace_back(piece->Position());
    return goals;
}

} // namespace dewdrop
