/*
 * Keeps the shared register of body parts by kind and supplies what the single parts build on.
 * Prepare enters a part in the register, from which AllOfKind answers. HitPointNamed and
 * IsCoveredBy serve the drop tests of the derived parts, and PutOnAuthoredItems sends items
 * already placed under a part through its own PutInVessel.
 */
#include "play/bodyparts/CharaVessel.h"

#include "foundation/rooms/DontDestory.h"
#include "play/characters/Character.h"
#include "play/clothes/SetClothes.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

DEW_REGISTER(CharaVessel)
DEW_REGISTER(CharaBodyVessel)
DEW_REGISTER(RenModel)

void CharaVessel::Prepare()
{
    DontDestory::AllCharaVesselDic()[Mytitle].emplace_back(this);
}

Ref<Character> CharaVessel::Chara() const
{
    return GetInParent<Character>();
}

std::vector<Ref<CharaVessel>> CharaVessel::AllOfKind(_MyTitleEnum kind)
{
    // The reference means that the register itself is sorted. The caller gets a copy, which later
    // changes to the register leave alone.
    std::vector<Ref<CharaVessel>>& parts = DontDestory::AllCharaVesselDic()[kind];
    SortFrontToBack(parts);
    return parts;
}

CharaVesselMap CharaVessel::ByKind(const std::vector<Ref<CharaVessel>>& parts)
{
    CharaVesselMap byKind;
    for (const Ref<CharaVessel>& part : parts)
        byKind[part->Mytitle].push_back(part);
    return byKind;
}

Ref<Object> CharaVessel::HitPointNamed(std::string_view name)
{
    // A failed search is repeated at the next call, and until it succeeds the part itself is the
    // hit point. The qualified call below is needed because the overrides of HitPointTf call this
    // method and would recurse without end.
    if (!hitPoint)
        hitPoint = object().FindDeep(name);
    return CharaVessel::HitPointTf();
}

bool CharaVessel::IsCoveredBy(const Goods& item)
{
    return canHitVessel && object().ActiveInTree() &&
           item.Bounds().Contains(HitPointTf()->Position());
}

Routine CharaVessel::PutOnAuthoredItems()
{
    co_await EndOfFrame();
    for (const Ref<Goods>& item : object().GetAllInChildren<Goods>())
        PutInVessel(item);
}

CharaBodyVessel::CharaBodyVessel()
{
    Mytitle = _MyTitleEnum::characters_body;
    maxCount = 1;
    howDoWenSetFull = SetFull::useGroundLine;
}

void CharaBodyVessel::SetVesselCanUse(bool canUse)
{
    canHitVessel = canUse;
    // The clothes follow the body's switch. Without an owner or its setClothes, only the body's
    // own flag changes.
    if (const Ref<Character> owner = Chara(); owner && owner->setClothes)
        owner->setClothes->canUse = canUse;
}

const CharaVesselMap& RenModel::ChildCharaVesselDic()
{
    // Collected at the first call and then kept, so parts added later do not show up. An empty
    // result is looked up again.
    if (parts.empty())
        parts = CharaVessel::ByKind(object().GetAllInChildren<CharaVessel>());
    return parts;
}

} // namespace dewdrop
