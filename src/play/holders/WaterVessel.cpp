/*
 * Lets an item plunge to the surface, gives it the wet look there, then sinks it and, unless it
 * reaches the full depth, leaves it bobbing. HowDoInVessel does the plunge and hands over to
 * InWaterGoodsMove, which raises onInWater. Items listed at the start take the same path, but the
 * splash sound is subscribed only a second later. The item's own tween fields hold these motions,
 * so that a later step can stop them.
 */
#include "play/holders/WaterVessel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/render/Renderer.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

/// What is in the water as the room starts sinks silently.
constexpr float kQuietSeconds = 1;
constexpr float kLongestSlide = 0.2f;
/// A plunge takes this share of the time of a bouncing fall.
constexpr float kPlungeShare = 0.4f;
constexpr float kSinkSeconds = 0.5f;
/// Of the item's height.
constexpr float kSunkShare = 0.6f;
constexpr float kBobShare = 0.1f;
constexpr float kHighestBob = 0.1f;
constexpr float kBobSeconds = 1;

} // namespace

DEW_REGISTER(WaterVessel)

void WaterVessel::SetWaterMat(Ref<IInWaterGoods> item, Color maskColor, float blendAlpha,
                              float waterPosY)
{
    SetWaterMat(item,
                {.maskColor = maskColor, .alphaFactor = blendAlpha, .maskThreshold = waterPosY});
}

void WaterVessel::SetWaterMat(Ref<IInWaterGoods> item, WaterLook look)
{
    if (item)
        item->SetWaterLook(look);
}

void WaterVessel::SetDefMat(Ref<IInWaterGoods> item)
{
    if (item)
        item->SetWaterLook(std::nullopt);
}

void WaterVessel::Begin()
{
    RoutineUtils::StartRoutine_z(SplashAfterSettling());
}

Routine WaterVessel::SplashAfterSettling()
{
    co_await Seconds(kQuietSeconds);
    onInWater.Add(this, [](Ref<Goods>) { AudioManager::Instance().PlaySound(SoundType::inWater); });
}

bool WaterVessel::InitInVessel(Ref<Goods> item)
{
    if (!Base::InitInVessel(item))
        return false;
    // The base only lists the item; without this step it would neither sink nor look wet.
    HowDoInVessel(item, item->object().Position());
    return true;
}

void WaterVessel::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    const Vec3 rest = HitSth::_HitRock(item, dropPos, this);
    HitSth::SortingGoods(this, rest, item);

    const Vec2 way = glm::abs(item->object().LocalPosition() - rest);
    // The sideways distance doubles as seconds, up to a limit: 0.05 units take 0.05 seconds, 3
    // units take 0.2.
    const float slide = std::min(way.x, kLongestSlide);
    // At least as long as the slide, so sinking does not start while the item still moves across.
    const float plunge = std::max(slide, kPlungeShare * HitSth::FallSeconds(way.y));
    item->moveX_Tween.Kill();
    item->moveX_Tween = Tween::LocalMoveX(item, rest.x, slide);
    item->moveY_Tween.Kill();
    item->moveY_Tween =
        Tween::LocalMoveY(item, rest.y, plunge).SetEase(Ease::InQuad).OnComplete(this, [=, this] {
            SetWaterMat(item, maskColor, blendAlpha, object().Position().y + rest.y);
            InWaterGoodsMove(item, rest);
        });
}

void WaterVessel::InWaterGoodsMove(Ref<Goods> item, Vec3 endLocalPos)
{
    onInWater(item);
    const float height = item->Bounds().Size().y;
    float depth = std::min(waterDeep, kSunkShare * height);
    if (item.As<IChara>())
        depth = waterDeep;
    else if (const Ref<Object> waterPos = item->Find("waterPos"))
        depth = waterPos->Position().y - item->object().Position().y;

    const float sunkY = endLocalPos.y - depth;
    item->moveY_Tween = Tween::LocalMoveY(item, sunkY, kSinkSeconds);
    // With a waterDeep of 1, a plain item 1 high sinks 0.6 and bobs; one 2 high is held to 1 and
    // lies still.
    if (depth >= waterDeep)
        return;
    const float topY = sunkY + std::min(kBobShare * height, kHighestBob);
    item->moveY_Tween.OnComplete(item, [item, topY] {
        item->moveY_Tween = Tween::LocalMoveY(item, topY, kBobSeconds)
                                .SetEase(Ease::InOutSine)
                                .SetLoops(kForever, LoopType::Yoyo);
    });
}

void WaterVessel::BackScene(Ref<Goods> chara)
{
    // The character has already sunk by waterDeep, so the water line lies that far above its
    // position.
    SetWaterMat(chara, maskColor, blendAlpha, chara->object().Position().y + waterDeep);
}

} // namespace dewdrop
