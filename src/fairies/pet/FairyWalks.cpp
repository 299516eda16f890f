/*
 * Walks a fairy over the floor and leads two of them through a talk. Each StartNav notes the
 * purpose and what to do on arrival, SetOff sends the agent off, and Tick watches for the arrival.
 * For a talk both walk and steer towards each other; the first to come near stops the pair and
 * runs the script for both. StopNav ends the walk alone, and leaves purpose and partner standing.
 */
#include "fairies/pet/Fairy.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/furniture/InterFurniture.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "play/drop/HitSth.h"

#include <array>
#include <span>

namespace dewdrop {
namespace {

constexpr int kSetOffFrames = 3;
constexpr float kArrivalDistance = 0.2f;
constexpr float kFloorSearchRadius = 34;

// Less than the 2.8 of kTalkReach, so a fairy who reaches her spot beside the partner is near
// enough.
constexpr float kTalkGap = 2.7f;
constexpr Vec2 kTalkReach{2.8f, 1};
constexpr int kSteerEveryFrames = 5;

/// One beat of a talk. An empty name lets that fairy carry on.
struct TalkStep {
    std::string_view own, partner;
    float seconds;
};
constexpr std::array<TalkStep, 3> kChat{
    {{"shuo", "moren", 2}, {"moren", "shuo", 2}, {"kaixin2", "kaixin2", 1}}};
constexpr std::array<TalkStep, 5> kJokes{{{"shuo", "moren", 1},
                                          {"", "kaixin2", 1},
                                          {"moren", "shuo", 1},
                                          {"kaixin2", "", 1},
                                          {"kaixin2", "kaixin2", 1}}};

} // namespace

Vec2 Fairy::FindNearPos(Vec2 point)
{
    return NavMesh::SamplePosition(point, kFloorSearchRadius).value_or(point);
}

void Fairy::StartNav(Vec3 point, CallBack<> onArrival)
{
    purposeType = FairyPurposeType::walkAround;
    onNavFin = std::move(onArrival);
    SetOff(point);
}

void Fairy::StartNav(Ref<InterFurniture> furniture)
{
    purposeType = FairyPurposeType::furnPlay;
    tarFurniture = furniture;
    onNavFin = {this, [this] {
                    // The piece may have been taken or removed while she walked.
                    if (tarFurniture && tarFurniture->CanInVessel(this))
                        tarFurniture->InVessel(this);
                    else
                        StartOver();
                }};
    SetOff(furniture->enterPoint->Position());
}

void Fairy::StartNav(Ref<Fairy> partner)
{
    // Ends the mutual call: she notes the partner, the partner's StartNav calls her back, and that
    // second call returns here.
    if (tarTalkFairy)
        return;
    tarTalkFairy = partner;
    purposeType = FairyPurposeType::talkWithFairy;
    canBeTalk = false;
    partner->StartNav(Ref<Fairy>(this));

    onNavFin = {this, &Fairy::StartTalk};
    SetOff(partner->object().Position());
    // Started after SetOff, whose StopNav would otherwise stop it.
    navRoutine = StartRoutine(NavTarFairy());
}

void Fairy::SetOff(Vec2 destination)
{
    StopNav();
    agent->SetEnabled(true);
    if (!agent->IsOnNavMesh())
        agent->Warp(object().Position());
    agent->SetDestination(destination);
    // Until then Tick ignores arrival, which gives the agent time to take up its new destination.
    setOffDelay = RoutineUtils::ThisDelayFrameCall(this, kSetOffFrames, [this] { isNav = true; });
    SortByDepth();
    PlayAnimation("zou", true);
    lastPosW = object().Position();
}

void Fairy::StopNav()
{
    setOffDelay.Stop();
    navRoutine.Stop();
    agent->SetEnabled(false);
    isNav = false;
}

void Fairy::Tick()
{
    const bool partnerIsGone = purposeType == FairyPurposeType::talkWithFairy && !tarTalkFairy;
    if (partnerIsGone)
        StartOver();
    if (!agent->IsOnNavMesh())
        return;

    SortByDepth();
    FaceTowards(object().Position(), 0);
    if (isNav && HasArrived()) {
        // The walk is put to rest before the callback, which may start another. Emptying onNavFin
        // first keeps a callback set by that new walk.
        StopNav();
        PlayAnimation("moren", true);
        std::exchange(onNavFin, {})();
    }
}

bool Fairy::HasArrived() const
{
    const Vec2 feet = object().Position();
    return Distance(feet, agent->Destination()) < kArrivalDistance ||
           (tarFurniture && tarFurniture->footColl && tarFurniture->footColl->HeightBelow(feet));
}

void Fairy::SortByDepth()
{
    HitSth::SortingGoods(parentVessel, object().LocalPosition(), this);
}

/// Steers to the partner's side, wherever she goes, until the two are close enough to talk.
Routine Fairy::NavTarFairy()
{
    const auto toPartner = [this] {
        return Vec2(tarTalkFairy->object().Position() - object().Position());
    };
    // Chosen once, so that she keeps to her side: with her at 10 and the partner at 4 she aims for
    // 6.7, on the partner's right.
    const Vec2 side{toPartner().x < 0 ? kTalkGap : -kTalkGap, 0};
    for (int frame = 0; tarTalkFairy; ++frame) {
        if (frame % kSteerEveryFrames == 0)
            agent->SetDestination(Vec2(tarTalkFairy->object().Position()) + side);
        co_await NextFrame();
        if (tarTalkFairy && glm::all(glm::lessThan(glm::abs(toPartner()), kTalkReach))) {
            StartTalk();
            co_return;
        }
    }
}

void Fairy::StartTalk()
{
    if (!tarTalkFairy)
        return;
    // Stopping both ends the partner's steering as well, so only one of them runs the talk.
    StopNav();
    tarTalkFairy->StopNav();
    doActRoutine = StartRoutine(TalkToTarFairy());
}

Routine Fairy::TalkToTarFairy()
{
    const Ref<Fairy> partner = tarTalkFairy;
    const bool partnerIsLeft = partner->object().Position().x < object().Position().x;
    SortByDepth();
    SetLookAt(partnerIsLeft);
    partner->SortByDepth();
    partner->SetLookAt(!partnerIsLeft);

    using Script = std::span<const TalkStep>;
    // Either script lasts five seconds.
    for (const TalkStep& step : Random::Chance() ? Script(kChat) : Script(kJokes)) {
        if (!step.own.empty())
            PlayAnimation(step.own, true);
        if (!step.partner.empty() && partner)
            partner->PlayAnimation(step.partner, true);
        co_await Seconds(step.seconds);
    }
    // The reset in here releases the partner too, who then chooses for herself.
    StartOver();
}

} // namespace dewdrop
