/*
 * Keeps track of whether a cup is full and shows its drink by switching child pictures on and off.
 * ChangeCupState sets isEmpty and then calls SetFull or SetEmpty, so that flag and picture change
 * together. Dragging looks for a mouth under a cup that shows a drink, and feeds the character on
 * a hit.
 */
#include "house/kitchen/Cup.h"

#include "platform/render/SpriteRenderer.h"
#include "play/bodyparts/CharaInterfaces.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

constexpr std::string_view kDrinkPrefix = "water_";

bool IsDrink(const Object& child)
{
    return child.Name().starts_with(kDrinkPrefix);
}

} // namespace

DEW_REGISTER(Cup)

Cup::Cup()
{
    using enum _MyTitleEnum;
    hitTitles = {ground, groundVessel, rock, chair, shelf, cup};
    canRebuild = true;
    canInTrash = true;
}

void Cup::Begin()
{
    startScale = object().LocalScale();
    Base::Begin();
}

void Cup::RebuildReset()
{
    Base::RebuildReset();
    ChangeCupState({});
}

void Cup::ToHitVesselOnDrag()
{
    if (!isEmpty && ShowsDrink()) {
        if (const Ref<ICharaMouseVessel> mouth = HitSth::_HitMouth_OnDrag(FoodTitle())) {
            // Emptied before the character is fed, so the next drag step finds isEmpty set and the
            // same drink isn't taken twice.
            ChangeCupState({});
            mouth->EatFood(this);
        }
    }
    HoverOverHandsAndBins();
}

void Cup::ChangeCupState(std::string_view drink)
{
    isEmpty = drink.empty();
    if (isEmpty)
        SetEmpty();
    else
        SetFull(drink);
}

void Cup::SetFull(std::string_view drink)
{
    if (const Ref<Object> picture = PictureOf(drink))
        picture->SetActive(true);
}

void Cup::SetEmpty()
{
    for (const Ref<Object>& child : object().Children()) {
        if (IsDrink(*child))
            child->SetActive(false);
    }
}

Ref<Object> Cup::PictureOf(std::string_view drink) const
{
    // Takes the name with or without the prefix: "orange" and "water_orange" both find
    // "water_orange", while plain "water" lacks the underscore and becomes "water_water".
    return Find(fmt::format("{}{}", drink.starts_with(kDrinkPrefix) ? "" : kDrinkPrefix, drink));
}

bool Cup::ShowsDrink() const
{
    return std::ranges::any_of(object().Children(), [](const Ref<Object>& child) {
        return IsDrink(*child) && child->ActiveSelf() && child->Get<SpriteRenderer>();
    });
}

} // namespace dewdrop
