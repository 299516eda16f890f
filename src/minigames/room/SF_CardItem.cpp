/*
 * Shows one fairy on a card, dressed by Init and then animated and scaled on request. Init must
 * come before PlayAnim, which matches the face to the stored type.
 */
#include "minigames/room/SF_CardItem.h"

#include "fairies/pet/FairyCtrl.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {

DEW_REGISTER(SF_CardItem)

void SF_CardItem::Init(FairyType type)
{
    fairyType = type;
    FairyCtrl::ChangeSlot(type, skGra);
    FairyCtrl::WearDefaultClothes(type, skGra);
}

void SF_CardItem::PlayAnim(std::string_view name, bool loop)
{
    skGra->SetAnimation(0, name, loop);
    FairyCtrl::MatchFaceSoon(this, fairyType, skGra, name);
}

void SF_CardItem::ScaleTo(float scale, float seconds)
{
    // Stops a scaling still under way, so that the new one starts from the present size.
    scaleTween.Kill();
    scaleTween = Tween::Scale(this, scale, seconds);
}

} // namespace dewdrop
