// How the tutorial shows its two fairies onto the machine's stands, one after the other.

#include "fairies/eggs/FairyRoom.h"
#include "fairies/pet/Fairy.h"
#include "fairies/tutorial/HandGuide.h"
#include "fairies/tutorial/NoobGuideCtrl.h"
#include "fairies/tutorial/NoobGuideProgress.h"
#include "foundation/rooms/DontDestory.h"
#include "house/acts/SleepActs.h"
#include "play/holders/Vessel.h"

namespace dewdrop {
namespace {

using namespace NoobGuideProgress;

constexpr std::array kStands{"lStand", "rStand"};
constexpr Vec2 kOnFairy{0, 1.8f};
constexpr float kPauseBeforeHint = 1;
constexpr float kCatnapSeconds = 3;
/// A fairy who has strayed further starts her way back from here, which is still off the screen.
constexpr float kLongestWayBack = 5.5f;
/// A fairy nearer to her stand would hide it, and leave the hand hardly a way to show.
constexpr float kRoomToDrag = 2.5f;
constexpr float kStepAside = 3.2f;

/// A fairy, and the stand that she belongs on.
struct Move {
    Ref<Fairy> fairy;
    Ref<Vessel> stand;

    bool operator==(const Move&) const = default;
};

/// The two who are to make an egg, as far as they are in the room.
std::vector<Ref<Fairy>> Pair()
{
    std::vector pair{CombinRoomBase::FindFairyHere(kFirstFairy),
                     CombinRoomBase::FindFairyHere(kSecondFairy)};
    std::erase(pair, nullptr);
    return pair;
}

/// On the floor, and not eating.
bool IsFree(const Fairy& fairy)
{
    return !fairy.parentVessel && fairy.canTouch && !fairy.moveY_Tween;
}

/// Nothing while either fairy is being carried, or while no fairy or no stand is free.
std::optional<Move> NextMove(const Object& machineBase)
{
    Move move;
    for (const Ref<Fairy>& fairy : Pair()) {
        if (fairy->IsHeld())
            return std::nullopt;
        if (!move.fairy && IsFree(*fairy))
            move.fairy = fairy;
    }
    for (const char* name : kStands) {
        const Ref<Vessel> stand = machineBase.FindDeep(name)->Get<Vessel>();
        if (!move.stand && stand->childGoodss().empty())
            move.stand = stand;
    }
    return move.fairy && move.stand ? std::optional(move) : std::nullopt;
}

bool IsInView(const Object& object)
{
    return HandGuide::IntoView(object.Position().x) == object.Position().x;
}

/// Where she can wait for the child: in view, and clear of her stand.
float WaitingX(float feet, float stand)
{
    const float x = HandGuide::IntoView(feet);
    if (std::abs(x - stand) >= kRoomToDrag)
        return x;
    const float side = x < stand ? -1.f : 1.f;
    const float aside = HandGuide::IntoView(stand + side * kStepAside);
    // Where the screen ends on her side, the other side.
    return std::abs(aside - stand) >= kRoomToDrag ? aside
                                                  : HandGuide::IntoView(stand - side * kStepAside);
}

/// Has her stand still where the child can take her. False while she is still on her way there.
bool HoldInView(Ref<Fairy> fairy, const Object& stand)
{
    fairy->StopPurposeAndNav();
    const Vec3 feet = fairy->object().Position();
    const float x = WaitingX(feet.x, stand.Position().x);
    if (x == feet.x)
        return true;
    const CallBack<> pose{fairy, [fairy] { fairy->GetNextAct(FairyPurposeType::makePos); }};
    if (IsInView(fairy->object())) {
        fairy->StartNav({x, feet.y, feet.z}, pose);
        return false;
    }
    const float edge = HandGuide::IntoView(feet.x);
    fairy->object().SetPosition(
        Vec2(Clamp(feet.x, edge - kLongestWayBack, edge + kLongestWayBack), feet.y));
    fairy->StartNav({edge + std::copysign(1.f, edge - feet.x), feet.y, feet.z}, pose);
    return false;
}

/// A whole nap would leave the child with nothing to follow for far too long.
Routine CutNapShort()
{
    const auto isAsleep = [](Ref<Fairy> fairy) {
        return fairy && fairy->parentVessel.As<Furn_Bed>();
    };
    for (const Ref<Fairy>& fairy : Pair()) {
        if (!isAsleep(fairy))
            continue;
        co_await Seconds(kCatnapSeconds);
        if (isAsleep(fairy))
            fairy->OutVessel(true);
    }
}

} // namespace

/// The machine is out of its box. Ends when it has made an egg.
Routine NoobGuideCtrl::OnOpenedAFurnGift_2()
{
    hand->PutAway();
    while (!MachineHasMadeEgg())
        co_await StartHintInCombinMachine();
}

/// Shows the next move, if there is one, for as long as it is the right one.
Routine NoobGuideCtrl::StartHintInCombinMachine()
{
    co_await Seconds(kPauseBeforeHint);
    if (!room->IsLive() || hand->IsViewMoving())
        co_return;

    const Ref<Object> base = room->FindFurnBase(FurnBaseNameType::furn_combinMachine);
    const std::optional<Move> move = NextMove(*base);
    if (!move) {
        co_await CutNapShort();
        co_return;
    }
    if (!std::ranges::all_of(kStands, [&](auto name) { return IsInView(*base->FindDeep(name)); }))
        co_await hand->GlideCameraTo(base->Position().x);
    if (NextMove(*base) != move || !HoldInView(move->fairy, move->stand->object()))
        co_return;

    hand->StartDragHint({move->fairy->object(), kOnFairy}, {move->stand->object(), kOnFairy});
    co_await Until([&] {
        return NextMove(*base) != move || DontDestory::Instance().IsSwitching() ||
               !IsInView(move->fairy->object()) || !IsInView(move->stand->object());
    });
    StopHintInCombinMachine(move->fairy);
}

void NoobGuideCtrl::StopHintInCombinMachine(Ref<Fairy> waiting)
{
    hand->PutAway();
    if (waiting && IsFree(*waiting))
        waiting->GetNextAct();
}

} // namespace dewdrop
