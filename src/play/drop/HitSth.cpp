/*
 * Chooses who receives a released item, and animates items that come back. HitCharaVessel offers
 * the item to the body parts of every owner in the scene and hands it over itself. FindHolder
 * casts a ray down from the drop point and only names the holder, which leaves the placing to its
 * caller.
 */
#include "play/drop/HitSth.h"

#include "foundation/rooms/MyGlobal.h"
#include "platform/physics/Physics.h"
#include "play/bodyparts/CharaVessel.h"
#include "play/drop/MyGroundLine.h"

#include <ranges>

namespace dewdrop {

namespace {

/// A hit nearer than this means that the ray began inside the collider.
constexpr float kInsideDistance = 0.01f;
constexpr float kStraightenSeconds = 0.2f;
constexpr float kPopHeight = 0.6f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kPopFallSeconds = 0.3f;

bool TakesItems(_MyTitleEnum bodyPart)
{
    using enum _MyTitleEnum;
    return bodyPart == characters_hand || bodyPart == characters_Tou ||
           bodyPart == characters_Wing || bodyPart == character_Mouth;
}

/// The holders that a drop may consider: those around its origin, and those between there and the
/// floor, nearest first.
struct Candidates {
    std::vector<Ref<Vessel>> inside;
    std::vector<Ref<Vessel>> below;
};

Candidates FindCandidates(const Goods& item, Vec2 origin)
{
    Candidates found;
    bool metGround = false;
    for (const RayHit& hit : Physics::RayDown(origin)) {
        // Tested before the filter and before the hit is sorted into a list, so a ground line that
        // is itself a holder does not count as below. Holders around the origin are still taken
        // once the ground is met.
        metGround = metGround || MyGroundLine::IsGroundLine(*hit.collider);
        const Ref<Vessel> holder = hit.collider->Get<Vessel>();
        // Passes over holders that the item may not enter or has already been in, and those that
        // are part of the item, which would end up inside itself.
        if (!holder || !holder->Enabled() || !item.CanEnter(holder->Mytitle) ||
            std::ranges::count(item.wasInVessels, hit.collider) > 0 ||
            holder->object().IsWithin(item.object()))
            continue;
        if (hit.distance < kInsideDistance)
            found.inside.push_back(holder);
        else if (!metGround)
            found.below.push_back(holder);
    }
    return found;
}

Ref<CharaVessel> FindAcceptingPart(ICharaVesselPar& owner, Ref<Goods> item)
{
    // The item's own list sets the preference: with hand listed before mouth, a hand that accepts
    // wins even if the mouth would accept too.
    for (const _MyTitleEnum kind : item->hitCharaTitles) {
        const auto* parts = owner.ChildCharaVesselDic().Find(kind);
        if (!parts)
            continue;
        for (const Ref<CharaVessel>& part : *parts) {
            if (part && !part->object().IsWithin(item->object()) && part->CanInVessel(item))
                return part;
        }
    }
    return {};
}

} // namespace

float HitSth::hitCharaVesselDis(_MyTitleEnum kind)
{
    switch (kind) {
    case _MyTitleEnum::characters_Tou: return 0.9f;
    case _MyTitleEnum::character_Mouth:
    case _MyTitleEnum::characters_body: return 0.7f;
    case _MyTitleEnum::characters_hand: return 0.6f;
    case _MyTitleEnum::characters_Wing: return 1.0f;
    default: return 0;
    }
}

bool HitSth::HitCharaVessel(Ref<Goods> item)
{
    if (!std::ranges::all_of(item->hitCharaTitles, TakesItems))
        Log("charaVesselTypes 含有除小人容器外其他容器"); // it lists kinds that are no body parts

    auto owners = FindAllTypes<ICharaVesselPar>();
    std::ranges::sort(owners, {}, [](const Ref<ICharaVesselPar>& owner) {
        return owner->This_Tran().Position().z;
    });
    // The owner counts before the kind: a front owner's second-choice part wins over a back
    // owner's first choice.
    for (const Ref<ICharaVesselPar>& owner : owners) {
        if (const Ref<CharaVessel> part = FindAcceptingPart(*owner, item)) {
            part->PutInVessel(item);
            return true;
        }
    }
    return false;
}

Ref<Vessel> HitSth::FindHolder(Ref<Goods> item, Vec2 origin)
{
    const Candidates candidates = FindCandidates(*item, origin);
    // Around the origin, later entries of hitTitles win: for {A, B}, each B is tried before any A.
    // A maxCount of 0 rules a holder out here, whereas below the origin it lets even an
    // onlyInclude holder through.
    for (const _MyTitleEnum kind : item->hitTitles | std::views::reverse) {
        for (const Ref<Vessel>& holder : candidates.inside) {
            if (holder->Mytitle == kind && holder->maxCount != 0 && holder->CanInVessel(item))
                return holder;
        }
    }
    for (const Ref<Vessel>& holder : candidates.below) {
        if ((!holder->onlyInclude || holder->maxCount == 0) && holder->CanInVessel(item))
            return holder;
    }
    return {};
}

void HitSth::LastTfReInVessel(Ref<Goods> item, Vec2 dropPos)
{
    // Moved to the scene first, so that the item no longer follows the body part while it
    // straightens and falls.
    item->object().SetParent(MyGlobal::Instance().ActiveScene_Tf());
    item->SetThisSortingOrder(0);
    item->RotateTo(0, kStraightenSeconds);
    item->HitVesselFrom(dropPos);
}

void HitSth::RebuildAnim_JustScale(Ref<Goods> item, CallBack<> then)
{
    item->object().SetLocalPosition(item->object().LocalPosition() + Vec3(0, kPopHeight, 0));
    item->ScaleTo(item->startScale, kGrowSeconds).OnComplete(std::move(then));
}

void HitSth::RebuildAnim(Ref<Goods> item, CallBack<> then)
{
    // Read before RebuildAnim_JustScale lifts the item by 0.6, since the growth leaves it up
    // there. With 0.5 s to grow and 0.3 s to fall, `then` runs after 0.8 s.
    const float restY = item->object().LocalPosition().y;
    const auto fall = [item, restY, then = std::move(then)] {
        item->moveY_Tween.Kill();
        item->moveY_Tween = Tween::LocalMoveY(item, restY, kPopFallSeconds)
                                .SetEase(Ease::OutBounce)
                                .OnComplete(then);
    };
    RebuildAnim_JustScale(item, {item, fall});
}

} // namespace dewdrop
