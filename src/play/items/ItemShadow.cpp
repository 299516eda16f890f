/*
 * Sets the shadow's alpha each frame from the state of the item above it: touch, movement, water
 * and holder.
 */
#include "play/items/ItemShadow.h"

#include "platform/render/Renderer.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

namespace {
constexpr float kFadeInSeconds = 0.15f;
}

DEW_REGISTER(ItemShadow)

void ItemShadow::Prepare()
{
    item = GetInParent<Goods>();
    picture = Get<Renderer>();
}

void ItemShadow::LateTick()
{
    // Fades in over 0.15 seconds but vanishes at once: a frame of 0.03 seconds adds 0.2.
    if (item && picture)
        picture->color.a =
            IsStanding() ? Clamp01(picture->color.a + DeltaTime() / kFadeInSeconds) : 0;
}

bool ItemShadow::IsStanding() const
{
    if (item->touchOn || item->moveY_Tween || item->move_Tween || item->mpb)
        return false;
    using enum _MyTitleEnum;
    // An item without a holder counts as lying on the ground.
    const _MyTitleEnum kind = item->parentVessel ? item->parentVessel->Mytitle : ground;
    return kind == ground || kind == groundVessel || kind == rock;
}

} // namespace dewdrop
