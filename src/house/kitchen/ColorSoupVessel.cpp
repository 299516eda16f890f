/*
 * Dissolves food dropped into the pot: the item can no longer be dragged, shrinks to nothing and
 * then has its trash callback raised, while soup and steam take on its colour.
 */
#include "house/kitchen/ColorSoupVessel.h"

#include "foundation/tools/RoutineUtils.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/ColorTween.h"
#include "platform/render/SpriteRenderer.h"
#include "play/food/Food.h"

namespace dewdrop {

namespace {

constexpr float kFloatSeconds = 0.3f;
constexpr float kSinkSeconds = 1;
constexpr float kSteamDelay = 1;

} // namespace

DEW_REGISTER(ColorSoupVessel)

void ColorSoupVessel::Begin()
{
    onChildAdded.Add(this, &ColorSoupVessel::Sink);
    soup_SR->color = soupColor;
}

void ColorSoupVessel::Sink(Ref<Goods> item)
{
    item->SetCanDrag(false);
    for (const Ref<Food>& part : item->object().GetAllInChildren<Food>())
        part->SetCanDrag(false);
    // Black is treated as having no colour to give, so such food leaves the soup as it was.
    if (const Ref<FoodTitle> title = item->Get<FoodTitle>(); title && title->FoodColor() != kBlack)
        TakeColor(title->FoodColor());

    // An earlier scale tween is brought to its end first, so that it can't work against the
    // shrinking.
    item->scaleTween.Complete();
    item->ScaleTo(Vec2(0), kSinkSeconds).SetDelay(kFloatSeconds).OnComplete(item, [item] {
        item->onInTrash();
    });
}

void ColorSoupVessel::TakeColor(Color color)
{
    soupColor = color;
    ColorTween::Tint(soup_SR, color, kSinkSeconds).SetDelay(kFloatSeconds);
    if (hotSmokePart) {
        // The soup fades from 0.3 s to 1.3 s, and the steam switches at 1 s, when most of that is
        // done.
        RoutineUtils::ThisDelayCall(this, kSteamDelay,
                                    [this, color] { hotSmokePart->startColor = color; });
    }
}

} // namespace dewdrop
