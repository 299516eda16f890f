/*
 * Makes a loose piece from an outfit's name, and dresses a wearer when the piece is let go within
 * reach. Create takes the object from the pool and SetClothes gives it the folded picture.
 * ToHitAllVessel looks for a wearer before it falls back on the base class. Dressing someone who
 * already wears an outfit turns the old one into another loose piece, and the used piece goes to
 * the pool.
 */
#include "play/clothes/UndressedClothes.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "play/characters/Character.h"
#include "play/clothes/SetClothes.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

constexpr float kTakeOffDistance = 1;

// Reads the outfit from the wearer, so it must run before ChangeClothes overwrites the name.
void DropOldOutfit(SetClothes& wearer)
{
    const Vec3 place = wearer.object().Position();
    const Ref<UndressedClothes> old = UndressedClothes::Create(wearer.clothesName, place);
    old->AvoidFullSeatOf(wearer.object());
    HitSth::LastTfReInVessel(old, {TowardsMiddle(place.x, kTakeOffDistance), place.y});
}

} // namespace

DEW_REGISTER(UndressedClothes)

UndressedClothes::UndressedClothes()
{
    using enum _MyTitleEnum;
    hitTitles = {ground, groundVessel, rock, chair, shelf};
}

Ref<UndressedClothes> UndressedClothes::Create(const std::string& outfit, Vec3 position)
{
    const Ref<Object> made =
        ObjectPool::Instance().CreateObject("floorClothes", MyGlobal::floorClothes(), position, 0,
                                            MyGlobal::Instance().ActiveScene_Tf());
    const Ref<UndressedClothes> piece = made->Get<UndressedClothes>();
    piece->SetClothes(outfit);
    return piece;
}

void UndressedClothes::InitAll()
{
    Base::InitAll();
    // Comes after the base set-up, and gives the piece the picture and collider of whatever name
    // it holds by then.
    SetClothes(clothesName);
}

void UndressedClothes::Deactivate()
{
    // A piece whose room is merely hidden must finish its fall.
    if (object().ActiveSelf() || !isInit)
        return;
    // A tween cut short could leave the piece at a scale partway, so the starting scale is put
    // back.
    KillTweens();
    object().SetLocalScale(startScale);
}

void UndressedClothes::SetClothes(const std::string& outfit)
{
    clothesName = outfit;
    if (outfit.empty())
        return;
    const Sprite folded = MyGlobal::GetClothesSpr(outfit + "_hold");
    Get<SpriteRenderer>()->sprite = folded;
    const Ref<BoxCollider> thisBoxColl2D = Get<BoxCollider>();
    // The collider takes the centre and size of the folded picture, so the area that can be hit
    // changes with the outfit.
    thisBoxColl2D->offset = folded.Bounds().Center();
    thisBoxColl2D->SetSize(folded.Size());
}

void UndressedClothes::ToHitAllVessel()
{
    if (const auto wearer = FindWearer())
        Dress(*wearer);
    else
        Base::ToHitAllVessel();
}

// Returns the frontmost wearer that passes the tests, which need not be the nearest. Distance runs
// from the centre of the piece to the wearer's hit point, and must be less than the reach; a
// wearer without that point is passed over.
Ref<SetClothes> UndressedClothes::FindWearer() const
{
    const float reach = HitSth::hitCharaVesselDis(_MyTitleEnum::characters_body);
    auto wearers = FindAllInScene<dewdrop::SetClothes>();
    SortFrontToBack(wearers);
    for (const auto& wearer : wearers) {
        // A hanger is named after its outfit, and would take back at once what it has just given.
        if (wearer->Name() != clothesName && wearer->canUse && wearer->forHitPoint() &&
            Distance(Bounds().Center(), wearer->forHitPoint()->Position()) < reach)
            return wearer;
    }
    return {};
}

void UndressedClothes::Dress(dewdrop::SetClothes& wearer)
{
    if (!wearer.clothesName.empty())
        DropOldOutfit(wearer);
    wearer.ChangeClothes(clothesName);
    if (const Ref<Character> character = wearer.Get<Character>();
        character && !character->IsPreoccupied())
        character->SmileBriefly();
    // Comes last, because the steps above still read this piece's clothesName.
    ObjectPool::Instance().MyDestory(this);
}

} // namespace dewdrop
