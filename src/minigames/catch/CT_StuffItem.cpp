/*
 * Dresses a pooled item, lets it fall at a steady random speed and hands it back. Landing and
 * being collected as a coin both end in Vanish, which goes through the spawner so that its list
 * stays right.
 */
#include "minigames/catch/CT_StuffItem.h"

#include "minigames/catch/CT_SpawnStuff.h"
#include "minigames/catch/CatchThingCtrl.h"
#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"

namespace dewdrop {

namespace {
// In canvas pixels.
constexpr int kSlowestFall = 500, kFastestFall = 699;
constexpr int kEndBelowScreen = 500;
} // namespace

DEW_REGISTER(CT_StuffItem)

void CT_StuffItem::Prepare()
{
    image = Get<Image>();
    coll = Get<BoxCollider>();
}

void CT_StuffItem::InitStuff(const StuffConfig& stuffConfig)
{
    image->sprite = stuffConfig.spr;
    image->SetNativeSize();
    // The item is reused, so the collider has to follow the size of each new sprite.
    coll->SetSize(image->GetRect().Size());
    stuffType = stuffConfig.stuffType;
    Fall();
}

void CT_StuffItem::Fall()
{
    const int speed = Random::Range(kSlowestFall, kFastestFall + 1);
    // A screen 1080 high gives -540 - 500 = -1040.
    const int endY = -static_cast<int>(ScreenSize().y) / 2 - kEndBelowScreen;
    moveYTween.Kill();
    moveYTween = Tween::LocalMoveY(this, static_cast<float>(endY), static_cast<float>(speed))
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .OnComplete({this, &CT_StuffItem::Vanish});
}

void CT_StuffItem::MoveToCoinPanel()
{
    // The position is read before Vanish gives the item back.
    GetInParent<CatchThingCtrl>()->PickUpCoin(object().Position());
    Vanish();
}

void CT_StuffItem::ResetStuff()
{
    stuffType = StuffType::food;
    moveYTween.Kill();
}

Rect CT_StuffItem::Bounds() const
{
    return coll->Bounds();
}

void CT_StuffItem::Vanish()
{
    GetInParent<CT_SpawnStuff>()->DestroyStuff(this);
}

} // namespace dewdrop
