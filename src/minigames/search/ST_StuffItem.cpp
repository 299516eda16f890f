/*
 * Shows one picture at a random angle, tells the field whether a point lies on it, and shrinks
 * away once found. Prepare has to cache the image before the other methods use it.
 */
#include "minigames/search/ST_StuffItem.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace dewdrop {

namespace {
constexpr int kFullTurn = 360;
constexpr float kVanishSeconds = 0.2f;
} // namespace

DEW_REGISTER(ST_StuffItem)

void ST_StuffItem::Prepare()
{
    image = Get<Image>();
}

void ST_StuffItem::InitData(int index, Sprite sprite)
{
    idIndex = index;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
    object().SetLocalRotation(static_cast<float>(Random::Range(0, kFullTurn)));
}

Sprite ST_StuffItem::Picture() const
{
    return image->sprite;
}

bool ST_StuffItem::Covers(Vec2 fieldPoint) const
{
    return image->GetRect().LocalRect().Contains(fieldPoint - Vec2(object().LocalPosition()));
}

void ST_StuffItem::Vanish()
{
    Tween::Scale(this, 0, kVanishSeconds).OnComplete(this, [this] {
        SetActive(false);
        // Restored only after the item is switched off, so it does not flash up at full size, and
        // its next use does not start from 0.
        object().SetLocalScale(1);
    });
}

} // namespace dewdrop
