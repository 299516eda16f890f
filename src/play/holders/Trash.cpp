/*
 * Lifts the lid while an item hovers, then hops a dropped item into the mouth and shrinks it away.
 * HowDoInVessel runs the tweens for height, sideways motion and scale side by side. The end of the
 * shrinking calls Swallow, which closes the lid and calls onInTrash.
 */
#include "play/holders/Trash.h"

#include "foundation/audio/AudioManager.h"
#include "play/items/Goods.h"

namespace dewdrop {

namespace {

constexpr float kLidLift = 0.3f;
constexpr float kLidSeconds = 0.2f;
constexpr float kLidCloseDelay = 0.5f;
constexpr float kHopHeight = 0.3f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kSinkSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

} // namespace

DEW_REGISTER(Trash)

Trash::Trash()
{
    Mytitle = _MyTitleEnum::trash;
    pointCount = 1;
    putInEase = Ease::OutCubic;
    onlyInclude = true;
}

void Trash::Begin()
{
    if (!gaizi)
        gaizi = Find("Gaizi");
    if (gaizi)
        lidRestY = gaizi->LocalPosition().y;
}

void Trash::InHitSth_Drag()
{
    MoveLid(kLidLift);
}

Tween Trash::MoveLid(float lift)
{
    lidTween.Kill();
    // Counted from the rest height, so a lid stopped halfway does not creep upwards: resting at 1,
    // it opens to 1.3.
    if (gaizi)
        lidTween = Tween::LocalMoveY(gaizi, lidRestY + lift, kLidSeconds);
    return lidTween;
}

void Trash::HowDoInVessel(Ref<Goods> item, Vec3)
{
    AudioManager::Instance().PlaySound(SoundType::PutInTrash);
    item->SetCanDrag(false);

    const Vec2 mouth = object().Child(0)->Position();
    item->moveY_Tween.Kill();
    item->moveY_Tween =
        Tween::Sequence(item)
            .Append(Tween::MoveY(item, mouth.y + kHopHeight, kRiseSeconds))
            .Append(Tween::MoveY(item, mouth.y, kSinkSeconds).SetEase(Ease::InQuad));
    item->moveX_Tween.Kill();
    // Lasts as long as the rise and the sinking together, 0.5 seconds, so both motions end at the
    // mouth.
    item->moveX_Tween = Tween::MoveX(item, mouth.x, kRiseSeconds + kSinkSeconds);
    item->scaleTween.Complete();
    // Shrinking runs from 0.3 to 0.8 seconds and so outlasts the hop.
    item->ScaleTo(Vec2(0), kShrinkSeconds).SetDelay(kRiseSeconds).OnComplete(this, [this, item] {
        Swallow(item);
    });
}

void Trash::Swallow(Ref<Goods> item)
{
    item->moveY_Tween.Kill();
    item->moveX_Tween.Kill();
    MoveLid(0).SetDelay(kLidCloseDelay);
    item->onInTrash();
}

} // namespace dewdrop
